/*
 * Converts between screen pixels and world points for an orthographic view. ScreenToWorld turns a
 * pixel into a screen fraction, centres it on zero, scales it by ViewSize(), then applies the
 * camera object's rotation and position; WorldToScreen undoes those steps in reverse order. Both
 * read the current screen size on each call, so a change to one mapping needs the matching change
 * in the other.
 */
#include "platform/camera/Camera.hpp"

#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"

namespace dk {

Camera* Camera::Main() {
  World* w = World::Current();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Component* c : w->ComponentsOf(TypeOf<Camera>())) {
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->gameObject().Get()->tag == "MainCamera") return static_cast<Camera*>(c);
    if (!first) first = static_cast<Camera*>(c);
  }
  return first;
}

Vec3 Camera::Forward() const {
  return gameObject().Rotation().Rotate({0, 0, 1});
}

Vec3 Camera::ScreenToWorld(Vec2 s, float depth) const {
  Vec2 screen = Input::Current().screenSize;
  Quat r = gameObject().Rotation();
  Vec2 view = ViewSize();
  // With the default 6 by 9 unit view and a 600 by 900 screen, s.x = 450 gives u = (0.75 - 0.5) *
  // 6 = 1.5.
  float u = (s.x / screen.x - 0.5f) * view.x, v = (s.y / screen.y - 0.5f) * view.y;
  return gameObject().Position() + r.Rotate({u, v, depth});
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
  Vec2 screen = Input::Current().screenSize;
  // Subtracting the position must come before the inverse rotation; local.z is then dropped.
  Vec3 local = gameObject().Rotation().Inverse().Rotate(w - gameObject().Position());
  Vec2 view = ViewSize();
  return {(local.x / view.x + 0.5f) * screen.x, (local.y / view.y + 0.5f) * screen.y};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  return {ScreenToWorld(s, nearClipPlane), Forward()};
}

DK_REGISTER_CLASS(Camera) {
  c.Field("orthographicSize", &Camera::orthographicSize)
      .Field("aspect", &Camera::aspect)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace dk
