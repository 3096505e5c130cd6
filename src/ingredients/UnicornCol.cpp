/*
 * Holds the pour table of one bowl and hands each body that enters its trigger, 2D or 3D, to
 * PourFor, which plays the row naming that body. Rows chain the recipe through `next`: Floor
 * brings in Items entry 0, Milk entry 1. The two egg rows name no next entry, because StopAni's
 * egg handler brings the following container once both eggs are in.
 */
#include "ingredients/UnicornCol.hpp"

#include <array>

#include "feedback/brindle.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::game {

namespace {
using K = PourKind;
using N = NextKind;

// clang-format off
const std::array<PourRow, 10> kRows = {{
  {.name = "Floor", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskFloor", .maskTo = -1.82f, .layerName = "Floorlayer",
   .next = 0, .nextKind = N::Jump, .nextTo = {1.95f, -2.05f}},
  {.name = "Milk", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 52.5f,
   .mask = "MaskMilk", .maskTo = -1.67f, .layer = 0,
   .next = 1, .nextKind = N::Jump, .nextTo = {2.1f, -1.77f}},
  {.name = "BakingPowder", .destroyAnimator = true, .P = {0.85f, 1.55f}, .R = 53.949f,
   .mask = "MaskPowder", .maskTo = -1.82f, .layerName = "BakigpwderLayer",
   .next = 2, .nextKind = N::Jump, .nextTo = {1.95f, -2.05f}},
  {.name = "Butter", .kind = K::Butter, .P = {0.25f, 1.55f}, .R = 120, .layer = 1,
   .next = 3, .nextKind = N::Jump, .nextTo = {-7.89f, 0.08f}},
  {.name = "egg0", .kind = K::Egg, .P = {6.01f, 0.81f}},
  {.name = "egg1", .kind = K::Egg, .P = {7.8f, 0.81f}},
  {.name = "Sugar", .P = {0.6f, 1.06f}, .R = 53.35f, .mask = "MaskSugar", .maskOnY = true,
   .maskTo = -1.47f, .layer = 4, .hideChild3 = true,
   .next = 5, .nextKind = N::Jump, .nextTo = {1.85f, -1.6f}},
  {.name = "Vanila", .kind = K::Vanilla, .P = {0.8f, 0.9f}, .R = 53.63f, .W = 1, .layer = 5,
   .next = 6, .nextKind = N::Jump, .nextTo = {2.07f, -1.02f}},
  {.name = "Salt", .kind = K::Salt, .P = {-0.79f, 1.7f}, .R = 180,
   .next = 7, .nextKind = N::Scale, .nextTo = {2, 2}},
  {.name = "BowlBaking", .kind = K::OnePot},
}};
// clang-format on
}  // namespace

// The span views a constant array that lives as long as the program, so callers and running pour
// routines may keep it across waits.
std::span<const PourRow> UnicornCol::Rows() {
  return kRows;
}

void UnicornCol::OnTriggerEnter2D(dk::Collider2D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "UnicornCol"));
}
// Uses the same rows as the 2D trigger, so a scene may give its bodies either kind of collider.
void UnicornCol::OnTriggerEnter(dk::Collider3D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "UnicornCol"));
}

// UnicornCol declares no fields of its own; RegisterBowlFields supplies what it exposes.
DK_REGISTER_CLASS(UnicornCol) {
  RegisterBowlFields(c);
  c.Looks(brindle_namespace::brindle::LookupNames()).LooksIfPresent({"hand-in"});
}

}  // namespace dk::game
