/*
 * Turns the colliders' local boxes into world boxes and decides which colliders count. Both kinds
 * go through BoxOf, and bounds() rebuilds the world box on each call, since nothing is cached
 * here. The liveness checks build on the same box.
 */
#include "platform/physics/Colliders.hpp"

#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Shapes.hpp"

namespace dk {

uint32_t NextColliderId() {
  static uint32_t next = 0;
  // Incremented before it is returned, so the first id is 1.
  return ++next;
}

namespace {
WorldBox BoxOf(const Component& c, Vec3 center, Vec3 size) {
  SceneObject* o = c.ownerObject();
  if (!o) {
    // Without an owner the local box is taken as world space: center x 1 and size x 2 give bounds
    // from 0 to 2.
    WorldBox b;
    b.center = center;
    b.half = size * 0.5f;
    b.bounds = {center - b.half, center + b.half};
    return b;
  }
  return MakeWorldBox(*o, center, size);
}
}  // namespace

WorldBox Collider2D::worldBox() const {
  return BoxOf(*this, {offset.x, offset.y, 0}, {size.x, size.y, 0});
}
Bounds Collider2D::bounds() const {
  return worldBox().bounds;
}

WorldBox Collider3D::worldBox() const {
  return BoxOf(*this, center, size);
}
Bounds Collider3D::bounds() const {
  return worldBox().bounds;
}

bool ColliderEnabled(const Component& c) {
  const SceneObject* o = c.ownerObject();
  return c.enabled && !c.IsBeingDestroyed() && o && o->ActiveInHierarchy() &&
         !o->DestroyingInHierarchy();
}

bool ColliderLive(const Collider2D& c) {
  // Flags come first, so a switched-off or ownerless collider never costs a world box.
  return ColliderEnabled(c) && !c.worldBox().collapsed;
}
bool ColliderLive(const Collider3D& c) {
  return ColliderEnabled(c) && !c.worldBox().collapsed;
}
bool ColliderLive(const Component& c) {
  // The cast picks the typed overload, which adds the collapsed test.
  if (auto* c2 = dynamic_cast<const Collider2D*>(&c)) return ColliderLive(*c2);
  if (auto* c3 = dynamic_cast<const Collider3D*>(&c)) return ColliderLive(*c3);
  return ColliderEnabled(c);
}

DK_REGISTER_CLASS(BoxCollider2D) {
  c.Field("size", &BoxCollider2D::size)
      .Field("offset", &BoxCollider2D::offset)
      .Field("isTrigger", &BoxCollider2D::isTrigger);
}

DK_REGISTER_CLASS(BoxCollider3D) {
  c.Field("size", &BoxCollider3D::size)
      .Field("center", &BoxCollider3D::center)
      .Field("isTrigger", &BoxCollider3D::isTrigger);
}

}  // namespace dk
