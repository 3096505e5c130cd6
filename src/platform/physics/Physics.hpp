// Ray casts and point queries against the live colliders of the current
// world. Rays from a screen point start at the main camera's near plane and
// run along its view direction; every collider counts, triggers included.
// Colliders that were disabled, removed or destroyed this frame are skipped
// at once, and so are boxes scaled to nothing on x or y.
#pragma once

#include <string>
#include <vector>

#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk {

struct RaycastHit {
  ObjectRef object;
  std::string tag;
  Vec3 point;
  float distance = 0;
  Collider2D* collider2D = nullptr;  // set for a 2D hit
  Collider3D* collider3D = nullptr;  // set for a 3D hit
};

class Physics {
 public:
  // The nearest 3D collider within `maxDistance` along the ray; false on a miss.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& out);
  // The same through a screen point (pixels) from the main camera; false
  // without a camera.
  static bool Raycast(Vec2 screenPoint, float maxDistance, RaycastHit& out);
  // Every 3D hit within `maxDistance`, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
};

class Physics2D {
 public:
  // The nearest 2D collider whose plane the ray crosses inside its outline,
  // within `maxDistance`; false on a miss.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& out);
  static bool Raycast(Vec2 screenPoint, float maxDistance, RaycastHit& out);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
  // The first live 2D collider (in creation order) whose outline holds the
  // world point; nullptr when none does.
  static Collider2D* OverlapPoint(Vec2 worldPoint);
};

}  // namespace dk
