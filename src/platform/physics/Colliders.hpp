// Box colliders for the 2D and the 3D trigger worlds. The physics system
// reports trigger enter/stay between colliders of the same world and routes
// touches to the topmost collider under the pointer.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"

namespace dk {

// Axis-aligned bounds in world space.
struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Touching edges count as overlapping.
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  bool Contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
           p.z <= max.z;
  }
};

class Collider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  bool isTrigger = true;
  Bounds bounds() const;  // world AABB (z spans the object's depth)
};
class BoxCollider2D : public Collider2D {};

class Collider3D : public Component {
 public:
  Vec3 size{1, 1, 1};
  Vec3 center;
  bool isTrigger = true;
  Bounds bounds() const;
};
class BoxCollider3D : public Collider3D {};

}  // namespace dk
