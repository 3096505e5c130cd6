/*
 * Eases its object towards the held pointer and leaves it in place otherwise. Start picks the
 * drawing order once from GameManager's Raycast, and Update also keeps the pointer's world point
 * for lastPointer.
 */
#include "feedback/FollowMouse.hpp"

#include "game/GameManager.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::game {

void FollowMouse::Start() {
  if (GameManager::Instance().Raycast == 0) gameObject().Get<dk::ToolkitSprite>().sortingOrder = 5;
}

void FollowMouse::Update() {
  const dk::PointerState& p = input().pointer();
  dk::Camera* cam = dk::Camera::Main();
  if (!p.held || !cam) return;
  mousePosition = cam->ScreenToWorld(p.position, 0);
  dk::Vec3 at = gameObject().Position();
  // Clamped so a step cannot overshoot: at 0.5 a gap of 8 becomes 4, then 2.
  float t = dk::Clamp01(moveSpeed);
  gameObject().SetPosition(
      {dk::Lerp(at.x, mousePosition.x, t), dk::Lerp(at.y, mousePosition.y, t), 0});
}

DK_REGISTER_CLASS(FollowMouse) {
  c.Field("moveSpeed", &FollowMouse::moveSpeed);
}

}  // namespace dk::game
