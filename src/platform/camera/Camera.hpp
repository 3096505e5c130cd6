// The orthographic camera and the screen/world mapping scripts use to turn
// touches into world points. Screen points are pixels of the game area
// (Input::screenSize), origin bottom-left, y up. The camera looks along its
// object's forward axis (+z unless rotated); the usual main camera sits at
// z = -10, so a smaller world z is nearer to it.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"

namespace dk {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float orthographicSize = 4.5f;  // half the view height in world units
  float aspect = 2.0f / 3.0f;     // width / height: portrait 2:3
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.98f, 0.93f, 0.95f, 1};

  // The live camera tagged "MainCamera", else the first live camera; nullptr if none.
  static Camera* Main();

  // The world point under a screen point, `depth` units in front of the
  // camera along its view direction: with the camera at z = -10 looking
  // along +z, depth 10 is the z = 0 plane and depth 0 the camera's own plane.
  // Being orthographic, x and y do not depend on the depth.
  Vec3 ScreenToWorld(Vec2 screen, float depth = 0) const;
  // The screen point (pixels) of a world point.
  Vec2 WorldToScreen(Vec3 world) const;
  // The ray through a screen point: from the near plane along the view direction.
  Ray ScreenPointToRay(Vec2 screen) const;
  Vec2 ViewSize() const { return {orthographicSize * 2 * aspect, orthographicSize * 2}; }
  Vec3 Forward() const;
};

}  // namespace dk
