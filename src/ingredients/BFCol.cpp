/*
 * Turns a body entering the bowl's trigger into a pour, using a constant table with one row per
 * container name. Both trigger handlers start a routine from the same rows, so a container behaves
 * alike with a 2D or a 3D collider. A row lists only the fields that differ from the defaults of
 * PourRow, in the order PourRow declares them, as designated initialisers require. Once works
 * outside the table: it sets the shared OneTime flag and gives the batter bowl its drag script.
 */
#include "ingredients/BFCol.hpp"

#include <array>

#include "feedback/brindle.hpp"
#include "game/GameManager.hpp"
#include "ingredients/Drag.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
using K = PourKind;
using N = NextKind;

// clang-format off
const std::array<PourRow, 19> kRows = {{
  {.name = "Floor", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskFloor", .maskTo = -1.82f, .layerName = "Floorlayer",
   .next = 0, .nextKind = N::Jump, .nextTo = {1.95f, -2.05f}},
  {.name = "Milk", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 52.5f,
   .mask = "MaskMilk", .maskTo = -1.67f, .layer = 0,
   .next = 0, .nextKind = N::Jump, .nextTo = {-7.89f, 0.08f}},
  {.name = "Milk1", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 52.5f,
   .mask = "MaskMilk", .maskTo = -1.67f, .layer = 0,
   .next = 0, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}},
  {.name = "BakingPowder", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskPowder", .maskTo = -1.82f, .layerName = "BakigpwderLayer",
   .next = 1, .nextKind = N::Jump, .nextTo = {1.95f, -2.05f}},
  {.name = "BakingPowder1", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskPowder1", .maskTo = -1.82f, .layerName = "BakigpwderLayer1",
   .next = 2, .nextKind = N::Jump, .nextTo = {1.95f, -2.05f}},
  {.name = "BakingPowder2", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskPowder1", .maskTo = -1.82f, .layerName = "BakigpwderLayer1",
   .next = 2, .nextKind = N::Jump, .nextTo = {1.95f, -1.75f}},
  {.name = "Butter", .kind = K::Butter, .P = {0.25f, 1.55f}, .R = 120, .layer = 1,
   .next = 3, .nextKind = N::Jump, .nextTo = {-7.89f, 0.08f}},
  {.name = "Butter1", .kind = K::Butter, .P = {0.25f, 1.55f}, .R = 120, .layer = 7,
   .next = 3, .nextKind = N::Jump, .nextTo = {1.95f, -1.75f}},
  {.name = "egg0", .kind = K::Egg, .P = {6.01f, 0.81f}},
  {.name = "egg1", .kind = K::Egg, .P = {7.8f, 0.81f}},
  {.name = "Sugar", .P = {0.6f, 1.06f}, .R = 53.35f, .mask = "MaskSugar", .maskOnY = true,
   .maskTo = -1.47f, .layer = 0, .hideChild3 = true,
   .next = 3, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}, .nextChildJump = true},
  {.name = "SugarC", .P = {0.6f, 1.06f}, .R = 53.35f, .mask = "MaskSugar", .maskOnY = true,
   .maskTo = -1.47f, .layer = 6, .hideChild3 = true,
   .next = 4, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}},
  {.name = "Oil", .P = {0.6f, 1.5f}, .R = 85.35f, .layer = 1,
   .next = 4, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}},
  {.name = "Oil1", .P = {1, 1.5f}, .R = 85.35f, .layer = 5, .disableBowl = true,
   .next = 5, .nextKind = N::Scale, .nextTo = {2, 2}},
  {.name = "Sugar1", .P = {0.89f, 3.11f}, .R = 30.35f, .layer = 1, .sugarSpoon = true,
   .next = 4, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}},
  {.name = "Vanila", .kind = K::Vanilla, .P = {0.8f, 0.9f}, .R = 53.63f, .W = 1, .layer = 5,
   .next = 6, .nextKind = N::Jump, .nextTo = {2.07f, -1.02f}},
  {.name = "Salt", .kind = K::Salt, .P = {-0.79f, 1.7f}, .R = 180,
   .next = 5, .nextKind = N::Scale, .nextTo = {2, 2}},
  {.name = "BowlBaking", .kind = K::FirstPot},
  {.name = "BowlBaking1", .kind = K::SecondPot},
}};
// clang-format on
}  // namespace

// The span points at a constant array with static storage, so callers may keep it but cannot
// change the rows.
std::span<const PourRow> BFCol::Rows() {
  return kRows;
}

// Each entering body starts its own routine, which carries on after this handler returns; pours of
// two bodies can therefore overlap.
void BFCol::OnTriggerEnter2D(dk::Collider2D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "BFCol"));
}
void BFCol::OnTriggerEnter(dk::Collider3D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "BFCol"));
}

void BFCol::Once() {
  ReleaseBatterBowl();
}

// OneTime is set even when neither object is found. It lives in the process-wide record, so it
// survives a scene load and stays true until BFCol1::Bowl1 clears it or a new run resets the
// record. BFCol1::Take reads it before it accepts "bowl1".
void ReleaseBatterBowl() {
  GameManager::Instance().OneTime = true;
  // A fade of zero seconds shows the hand at once instead of blending it in.
  if (dk::ObjectRef hand = dk::ObjectRef::Find("hand-in")) dk::Tween::Fade(hand, 1, 0);
  if (dk::ObjectRef bowl = dk::ObjectRef::Find("BowlBaking1")) bowl.AddComponent<BFDrag>();
}

DK_REGISTER_CLASS(BFCol) {
  RegisterBowlFields(c);
  // "hand-in" and "BowlBaking1" are registered as optional, in line with ReleaseBatterBowl, which
  // skips whichever is absent.
  c.Looks(brindle_namespace::brindle::LookupNames())
      .LooksIfPresent({"hand-in", "bowl", "BowlBaking1"});
  c.Handler("Once", &BFCol::Once);
}

}  // namespace dk::game
