/*
 * Answers ray and point queries by testing the current world's box colliders one by one. A ray
 * query passes over null, disabled and collapsed colliders, turns the rest that it meets into hits
 * and sorts them by distance; the single-hit forms run that whole query and keep its front.
 * Screen-point forms first get their ray from the main camera. Nothing is kept between calls.
 */
#include "platform/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/World.hpp"
#include "platform/physics/Shapes.hpp"

namespace dk {

namespace {

template <class Box>
const std::vector<Component*>& Live() {
  // Static because the function returns a reference, which must stay valid after the call when
  // there is no world.
  static const std::vector<Component*> kNone;
  World* w = World::Current();
  return w ? w->ComponentsOf(TypeOf<Box>()) : kNone;
}

RaycastHit MakeHit(Component& c, const Ray& ray, float distance) {
  RaycastHit h;
  h.object = c.gameObject();
  // The object is dereferenced unchecked, so callers make hits only from colliders that
  // ColliderEnabled has accepted.
  h.tag = h.object.Get()->tag;
  h.distance = distance;
  h.point = ray.At(distance);
  return h;
}

// Stable, so hits at equal distance, such as 3D boxes that all contain the ray's origin (distance
// 0), keep their list order.
void SortNearest(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
}

// On a miss `out` keeps whatever the caller had in it.
bool First(std::vector<RaycastHit> hits, RaycastHit& out) {
  if (hits.empty()) return false;
  out = hits.front();
  return true;
}

bool CameraRay(Vec2 screenPoint, Ray& ray) {
  Camera* cam = Camera::Main();
  if (!cam) return false;
  ray = cam->ScreenPointToRay(screenPoint);
  return true;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  // Copied: the list may grow while a caller handles the hits.
  std::vector<Component*> list = Live<BoxCollider3D>();
  for (Component* c : list) {
    if (!c || !ColliderEnabled(*c)) continue;
    auto* col = static_cast<Collider3D*>(c);
    WorldBox box = col->worldBox();
    if (box.collapsed) continue;
    auto d = RayBoxDistance(box, ray.origin, ray.direction);
    if (!d || *d > maxDistance) continue;
    hits.push_back(MakeHit(*c, ray, *d));
    hits.back().collider3D = col;
  }
  SortNearest(hits);
  return hits;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& out) {
  return First(RaycastAll(ray, maxDistance), out);
}

bool Physics::Raycast(Vec2 screenPoint, float maxDistance, RaycastHit& out) {
  Ray ray;
  return CameraRay(screenPoint, ray) && Raycast(ray, maxDistance, out);
}

std::vector<RaycastHit> Physics2D::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  std::vector<Component*> list = Live<BoxCollider2D>();
  for (Component* c : list) {
    if (!c || !ColliderEnabled(*c)) continue;
    auto* col = static_cast<Collider2D*>(c);
    WorldBox box = col->worldBox();
    if (box.collapsed) continue;
    // A 2D box lies in the plane z = its centre's z.
    if (std::fabs(ray.direction.z) < 1e-9f) continue;
    // Solves origin.z + d * direction.z = centre z: from z = -10 with direction.z = 0.5, a box at
    // z = 5 gives d = 30. A negative d means the plane lies behind the origin.
    float d = (box.center.z - ray.origin.z) / ray.direction.z;
    if (d < 0 || d > maxDistance) continue;
    Vec3 p = ray.At(d);
    if (!ContainsXY(box, p.xy())) continue;
    hits.push_back(MakeHit(*c, ray, d));
    hits.back().collider2D = col;
  }
  SortNearest(hits);
  return hits;
}

bool Physics2D::Raycast(const Ray& ray, float maxDistance, RaycastHit& out) {
  return First(RaycastAll(ray, maxDistance), out);
}

bool Physics2D::Raycast(Vec2 screenPoint, float maxDistance, RaycastHit& out) {
  Ray ray;
  return CameraRay(screenPoint, ray) && Raycast(ray, maxDistance, out);
}

Collider2D* Physics2D::OverlapPoint(Vec2 p) {
  for (Component* c : Live<BoxCollider2D>()) {
    if (!c || !ColliderEnabled(*c)) continue;
    auto* col = static_cast<Collider2D*>(c);
    WorldBox box = col->worldBox();
    if (!box.collapsed && ContainsXY(box, p)) return col;
  }
  return nullptr;
}

}  // namespace dk
