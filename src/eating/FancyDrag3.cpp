/*
 * Slides an object along a vertical line and ties another object's Detection1 to the gesture. The
 * press stores the grab offset, each drag that yields a point moves the object and turns growth
 * on, and the release turns it off.
 */
#include "eating/FancyDrag3.hpp"

#include <algorithm>

#include "eating/Detection1.hpp"
#include "game/TouchPoint.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void FancyDrag3::Grow(bool on) {
  // Detection1 removes itself at full size, so it may be gone.
  if (auto* d = dk::ObjectRef::Find("Cake2").GetComponent<Detection1>()) d->enabled = on;
}

void FancyDrag3::OnTouchDown() {
  if (auto p = TouchWorldPoint(input(), screenPoint.z)) offset = gameObject().Position() - *p;
  input().cursorVisible = false;
  ActionDownEvent.Invoke();
  defPos = gameObject().Position();
}

void FancyDrag3::OnTouchDrag() {
  auto p = TouchWorldPoint(input(), screenPoint.z);
  if (!p) return;
  dk::Vec3 to = *p + offset;
  to.x = kX;
  // With an offset of 0.4, a touch at y 2.2 asks for 2.6 and is held to 2.33.
  to.y = std::clamp(to.y, kMinY, kMaxY);
  gameObject().SetPosition(to);
  Grow(true);
  ActionMoveEvent.Invoke();
}

void FancyDrag3::OnTouchUp() {
  input().cursorVisible = true;
  ActionUpEvent.Invoke();
  Grow(false);
}

DK_REGISTER_CLASS(FancyDrag3) {
  c.Looks({"Cake2"});
  c.Field("screenPoint", &FancyDrag3::screenPoint)
      .Field("offset", &FancyDrag3::offset)
      .Field("defPos", &FancyDrag3::defPos);
}

}  // namespace dk::game
