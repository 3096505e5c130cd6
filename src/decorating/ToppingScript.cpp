/*
 * Adds two tappable pieces and a second end screen to the shared topping scene. Ear and Horn both
 * start with PickUp, which locks a piece and makes it jump onto the cake, then wait out the jump
 * before the praise. Ear slides the second piece into reach, and Horn brings the next button.
 */
#include "decorating/ToppingScript.hpp"

#include "decorating/ToppingRegistration.hpp"
#include "game/ContentList.hpp"
#include "platform/base/Log.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenAnimation.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
// Slot 2 counts, so the landings need slots 1 to 4 for the button. The -1 entries hide nothing,
// and Next1 uses only the y of dessertAt, -1.69.
const ToppingMember kFull{
    .name = "ToppingScript",
    .slot2Counts = true,
    .hideOnDel = {-1, -1},
    .hideOnDel3 = {-1, -1},
    .dessertPart = "Cake2",
    .moveBothAxes = false,
    .dessertAt = {0, -1.69f, 0},
    .moveSeconds = 0.4f,
    .dessertScale = 0.9f,
};
}  // namespace

ToppingScript::ToppingScript() : ToppingFamily(kFull) {}

bool ToppingScript::PickUp(int part, bool scaleFirst, dk::Vec3 to) {
  // Require logs an empty piece; ContentAt logs a list too short.
  if (!ContentAt(Parts, part, "ToppingScript.Parts") || !Parts[size_t(part)].Require())
    return false;
  dk::ObjectRef piece = Parts[part];
  // The idle animation is paused first so that it does not compete with the scale and jump below.
  if (auto* idle = piece.GetComponent<dk::TweenAnimation>()) idle->Pause();
  piece.SetParent(dk::ObjectRef::Find("Cake2"));
  // With collider and button off, the piece cannot be tapped a second time.
  auto disable = [&] {
    piece.Get<dk::BoxCollider3D>().enabled = false;
    piece.Get<dk::ToolkitButton>().enabled = false;
  };
  if (!scaleFirst) disable();
  dk::Tween::Scale(piece, {1, 1, 1}, 1);
  if (scaleFirst) disable();
  brindle::click();
  dk::ObjectRef self = gameObject();
  dk::Tween::Jump(piece, to, 2, 1, 1).SetEase(dk::Ease::OutBounce).OnComplete([self] {
    if (auto* s = self.GetComponent<ToppingScript>()) s->Anim();
  });
  return true;
}

dk::Routine ToppingScript::Ear() {
  if (!PickUp(0, false, {-1.23f, 0.41f, 0})) co_return;
  // Matches the one-second jump, so the hit effect comes as the piece lands.
  co_await dk::Wait(1);
  brindle::hit(Parts[0]);
  brindle::amazing();
  if (Parts.size() > 1) dk::Tween::Move(Parts[1], {2, -1.7f, 0}, 1).SetEase(dk::Ease::Linear);
}

dk::Routine ToppingScript::Horn() {
  if (!PickUp(1, true, {-1.21f, 1.52f, 0})) co_return;
  co_await dk::Wait(1);
  brindle::hit(Parts[1]);
  brindle::amazing();
  brindle::particles_1();
  // Starts after a further second, so the button arrives about three seconds after the tap. The
  // slot flags are not consulted here.
  dk::Tween::MoveX(dk::ObjectRef::Find("ButtonNext"), 2.4f, 1)
      .SetEase(dk::Ease::InBack)
      .SetDelay(1);
}

void ToppingScript::Anim() {
  dk::Tween::PunchScale(dk::ObjectRef::Find("Cake2"), {0.01f, 0.01f, 0.01f}, 0.4f, 10, 1);
}

// Moves the base on both axes and keeps the panels. It shares the run-once flag with Next1, so
// whichever is pressed first decides the end position.
dk::Routine ToppingScript::Next2() {
  return EndScreen({0.2f, -1.69f, 0}, true, false);
}

// The shared registration comes first; only what this class adds follows.
DK_REGISTER_CLASS(ToppingScript) {
  RegisterToppingFamily(c);
  c.Looks({"Cake2"});
  c.Field("Parts", &ToppingScript::Parts)
      .Handler("Ear", &ToppingScript::Ear)
      .Handler("Horn", &ToppingScript::Horn)
      .Handler("Anim", &ToppingScript::Anim)
      .Handler("Next2", &ToppingScript::Next2);
}

}  // namespace dk::game
