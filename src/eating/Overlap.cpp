/*
 * Compares two objects by their collider bounds: BoundsOf prefers a live 3D box over a flat one,
 * and BoxesMeet tests the pair.
 */
#include "eating/Overlap.hpp"

#include "platform/physics/Colliders.hpp"

namespace dk::game {

namespace {
bool BoundsOf(dk::ObjectRef o, dk::Bounds& out) {
  if (auto* c = o.GetComponent<dk::BoxCollider3D>(); c && dk::ColliderLive(*c)) {
    out = c->bounds();
    return true;
  }
  if (auto* c = o.GetComponent<dk::BoxCollider2D>(); c && dk::ColliderLive(*c)) {
    dk::Bounds b = c->bounds();
    b.min.z = -1e30f;  // a flat box meets at any depth
    b.max.z = 1e30f;
    out = b;
    return true;
  }
  // Nothing was written to the output here, so callers must test the result first.
  return false;
}
}  // namespace

bool BoxesMeet(dk::ObjectRef a, dk::ObjectRef b) {
  dk::Bounds ba, bb;
  return BoundsOf(a, ba) && BoundsOf(b, bb) && ba.Intersects(bb);
}

}  // namespace dk::game
