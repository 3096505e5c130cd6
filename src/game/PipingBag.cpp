/*
 * Takes the piping bag out of play between passes and brings it back: only the picture, the
 * holder's child 0, is moved, while the touch parts are switched on the holder itself.
 */
#include "game/PipingBag.hpp"

#include "game/Doors.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr float kFlyOffX = 10, kFlyOffDelay = 0.2f;
constexpr dk::Vec3 kBagInHolder{0.68f, 1.45f, 0};
}  // namespace

void SetBagEnabled(dk::ObjectRef holder, bool on) {
  if (auto* box = holder.GetComponent<dk::BoxCollider2D>()) box->enabled = on;
  if (auto* drag = DoorIn<HeldDrag>(holder)) drag->SetDragging(on);
}

void SendBagOff(dk::ObjectRef holder, std::function<void()> gone) {
  // Touch goes off first, so the bag cannot be dragged during the delay or the flight.
  SetBagEnabled(holder, false);
  dk::Tween::MoveX(holder.Child(0), kFlyOffX, 1).SetDelay(kFlyOffDelay).OnComplete(std::move(gone));
}

void BringBagBack(dk::ObjectRef holder, const std::string* look, const dk::Color* cream) {
  dk::ObjectRef picture = holder.Child(0);
  if (look) picture.Get<dk::SpriteRenderer>().sprite = *look;
  // Without `cream` the drag is not looked up and its colour stays.
  if (auto* drag = cream ? DoorIn<HeldDrag>(holder) : nullptr) drag->SetCream(*cream);
  // The target is local to the holder, so it holds wherever the holder stands.
  dk::Tween::LocalMove(picture, kBagInHolder, 1);
  SetBagEnabled(holder, true);
}

void PauseCreamSound() {
  dk::ObjectRef::Find("cream_s").Get<dk::AudioSource>().Pause();
}

}  // namespace dk::game
