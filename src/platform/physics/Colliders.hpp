// Box colliders for the 2D and the 3D trigger worlds. The physics system
// (Triggers.hpp) reports trigger enter/stay between colliders of the same
// world; the input system routes touches to the topmost collider under the
// pointer; Physics.hpp casts rays against them.
//
// The game only uses triggers, so every enabled collider takes part in
// overlap reports whatever its `isTrigger` says (the flag is kept for content).
#pragma once

#include <cstdint>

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

// A collider box placed in the world: centre, the world vectors of the
// box's local unit axes (rotation and scale of the whole hierarchy) and the
// half extents along them.
struct WorldBox {
  Vec3 center;
  Vec3 axis[3];
  Vec3 half;
  Bounds bounds;
  bool axisAligned = true;  // the bounds are the box itself
  // Scaled to nothing on its x or y axis (a dialog hidden at scale 0): it is
  // drawn as nothing, so it can be neither touched nor met.
  bool collapsed = false;
};

// Identity that survives copying and is never reused, so a new collider at
// a freed address is never taken for an old one.
uint32_t NextColliderId();

class Collider2D : public Component {
 public:
  Collider2D() : id_(NextColliderId()) {}
  Collider2D(const Collider2D& o)
      : Component(o),
        size(o.size),
        offset(o.offset),
        isTrigger(o.isTrigger),
        id_(NextColliderId()) {}
  Collider2D& operator=(const Collider2D& o) {
    Component::operator=(o);
    size = o.size;
    offset = o.offset;
    isTrigger = o.isTrigger;
    return *this;
  }

  Vec2 size{1, 1};
  Vec2 offset;
  bool isTrigger = true;

  // World AABB; its z is the object's depth (a 2D box has no thickness).
  Bounds bounds() const;
  WorldBox worldBox() const;
  uint32_t colliderId() const { return id_; }
  // Where the trigger step keeps this collider between steps (its business only).
  mutable uint32_t triggerPlace = UINT32_MAX;

 private:
  uint32_t id_;
};
class BoxCollider2D : public Collider2D {};

class Collider3D : public Component {
 public:
  Collider3D() : id_(NextColliderId()) {}
  Collider3D(const Collider3D& o)
      : Component(o),
        size(o.size),
        center(o.center),
        isTrigger(o.isTrigger),
        id_(NextColliderId()) {}
  Collider3D& operator=(const Collider3D& o) {
    Component::operator=(o);
    size = o.size;
    center = o.center;
    isTrigger = o.isTrigger;
    return *this;
  }

  Vec3 size{1, 1, 1};
  Vec3 center;
  bool isTrigger = true;

  Bounds bounds() const;
  WorldBox worldBox() const;
  uint32_t colliderId() const { return id_; }
  // Where the trigger step keeps this collider between steps (its business only).
  mutable uint32_t triggerPlace = UINT32_MAX;

 private:
  uint32_t id_;
};
class BoxCollider3D : public Collider3D {};

// True while the collider is switched on: enabled, on an object that is
// active in the hierarchy, and neither it nor its object (or an ancestor) is
// waiting to be destroyed. Cheap: reads flags only.
bool ColliderEnabled(const Component& collider);

// True while the collider takes part in physics and touch: switched on, and
// its world box not collapsed (see WorldBox::collapsed). A component that is
// no collider is judged by ColliderEnabled alone.
bool ColliderLive(const Collider2D& collider);
bool ColliderLive(const Collider3D& collider);
bool ColliderLive(const Component& collider);

}  // namespace dk
