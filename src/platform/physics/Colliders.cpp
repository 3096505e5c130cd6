#include "platform/physics/Colliders.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/World.hpp"
#include "platform/script/ClassInfo.hpp"

namespace dk {

namespace {
// World AABB of a box given in the object's local space.
Bounds BoxBounds(ObjectRef o, Vec3 center, Vec3 size) {
  Vec3 h = size * 0.5f;
  Bounds b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
  for (int i = 0; i < 8; ++i) {
    Vec3 c{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
           center.z + ((i & 4) ? h.z : -h.z)};
    Vec3 w = o.TransformPoint(c);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), std::min(b.min.z, w.z)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), std::max(b.max.z, w.z)};
  }
  return b;
}
}  // namespace

Bounds Collider2D::bounds() const {
  Bounds b = BoxBounds(gameObject(), {offset.x, offset.y, 0}, {size.x, size.y, 0});
  return b;
}

Bounds Collider3D::bounds() const {
  return BoxBounds(gameObject(), center, size);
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
