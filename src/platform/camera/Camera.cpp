#include "platform/camera/Camera.hpp"

#include "platform/input/Input.hpp"
#include "platform/object/World.hpp"
#include "platform/script/ClassInfo.hpp"

namespace dk {

Camera* Camera::Main() {
  World* w = World::Current();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Component* c : w->ComponentsOf(TypeOf<Camera>())) {
    if (!c || c->IsBeingDestroyed() || !c->IsActiveAndEnabled()) continue;
    if (c->gameObject().Get()->tag == "MainCamera") return static_cast<Camera*>(c);
    if (!first) first = static_cast<Camera*>(c);
  }
  return first;
}

Vec3 Camera::ScreenToWorld(Vec2 s, float z) const {
  Vec2 screen = Input::Current().screenSize;
  Vec3 cam = gameObject().Position();
  Vec2 view = ViewSize();
  return {cam.x + (s.x / screen.x - 0.5f) * view.x, cam.y + (s.y / screen.y - 0.5f) * view.y, z};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
  Vec2 screen = Input::Current().screenSize;
  Vec3 cam = gameObject().Position();
  Vec2 view = ViewSize();
  return {((w.x - cam.x) / view.x + 0.5f) * screen.x, ((w.y - cam.y) / view.y + 0.5f) * screen.y};
}

DK_REGISTER_CLASS(Camera) {
  c.Field("orthographicSize", &Camera::orthographicSize)
      .Field("aspect", &Camera::aspect)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace dk
