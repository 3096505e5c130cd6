// The orthographic camera and the screen/world mapping scripts use to turn
// touches into world points.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"

namespace dk {

class Camera : public Component {
 public:
  float orthographicSize = 4.5f;  // half the view height in world units
  float aspect = 2.0f / 3.0f;     // width / height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.98f, 0.93f, 0.95f, 1};

  // The camera tagged "MainCamera", else the first camera; nullptr if none.
  static Camera* Main();

  // A screen point (pixels, origin bottom-left) as a world point at depth z.
  Vec3 ScreenToWorld(Vec2 screen, float z = 0) const;
  Vec2 WorldToScreen(Vec3 world) const;
  Vec2 ViewSize() const { return {orthographicSize * 2 * aspect, orthographicSize * 2}; }
};

}  // namespace dk
