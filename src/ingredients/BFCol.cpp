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

#include "ingredients/BFColRows.inl"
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
