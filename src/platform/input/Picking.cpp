/*
 * Turns a screen point into a front-to-back list of the objects under it. The main camera's ray
 * collects collider hits from the 2D and 3D physics queries, then button hits from the current
 * world, all in one list of PointerTarget entries. A single comparison ranks them, with hierarchy
 * position as the last tie-break, and the sorted list is then cut to one entry per object. No
 * results are kept here between calls.
 */
#include "platform/input/Picking.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Shapes.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

bool ObjectLive(const SceneObject* o) {
  return o && o->ActiveInHierarchy() && !o->DestroyingInHierarchy();
}

int SortingOrderOf(ObjectRef o) {
  if (auto* s = o.GetComponent<SpriteRenderer>()) return s->sortingOrder;
  if (auto* t = o.GetComponent<ToolkitSprite>()) return t->sortingOrder;
  if (auto* i = o.GetComponent<UIImage>()) return i->sortingOrder;
  return 0;
}

// The nearest canvas decides, starting with the object itself; 0 when no ancestor has one.
int CanvasOrderOf(const SceneObject* o) {
  for (; o; o = o->parent.Get())
    if (auto* c = o->self.GetComponent<UICanvas>()) return c->sortingOrder;
  return 0;
}

// Depth buckets, so that boxes on "the same" plane tie despite rounding.
long long DepthKey(float d) {
  // Steps of 0.0001: 9.99996 and 10.00004 both give 100000. Comparing whole keys instead of
  // testing for a small difference keeps the ordering transitive, which the sort requires.
  return std::llround(double(d) * 1e4);
}

// Root first, the object itself last.
std::vector<const SceneObject*> Chain(const SceneObject* o) {
  std::vector<const SceneObject*> c;
  for (; o; o = o->parent.Get()) c.push_back(o);
  std::reverse(c.begin(), c.end());
  return c;
}

int SiblingIndex(const SceneObject* parent, const SceneObject* child) {
  const auto& ch = parent->children;
  auto it = std::find(ch.begin(), ch.end(), child->self);
  return int(it - ch.begin());
}

void AddUiButtons(const Ray& ray, float far, std::vector<PointerTarget>& out) {
  World* w = World::Current();
  std::vector<Component*> list = w->ComponentsOf(TypeOf<UIButton>());
  for (Component* c : list) {
    if (!c || c->IsBeingDestroyed()) continue;
    SceneObject* o = c->gameObject().Get();
    if (!ObjectLive(o)) continue;
    auto* b = static_cast<UIButton*>(c);
    WorldBox box = MakeWorldBox(*o, {}, {b->size.x, b->size.y, 0});
    if (box.collapsed) continue;
    // A ray running along the button's plane never crosses it, and the division below would blow
    // up.
    if (std::fabs(ray.direction.z) < 1e-9f) continue;
    // Distance to the z plane through the box's centre: from z = -10 looking along +z, a button at
    // z = 0 gives 10.
    float d = (box.center.z - ray.origin.z) / ray.direction.z;
    if (d < 0 || d > far || !ContainsXY(box, ray.At(d).xy())) continue;
    out.push_back({o->self, c, "UIButton", true, d, CanvasOrderOf(o)});
  }
}

bool Above(const PointerTarget& a, const PointerTarget& b) {
  if (a.ui != b.ui) return a.ui;
  if (!a.ui) {
    long long da = DepthKey(a.distance), db = DepthKey(b.distance);
    if (da != db) return da < db;
  }
  // Both entries are of the same kind here, so canvas orders are never weighed against sprite
  // orders.
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return LaterInHierarchy(a.object, b.object);
}

}  // namespace

bool LaterInHierarchy(ObjectRef a, ObjectRef b) {
  const SceneObject* oa = a.Get();
  const SceneObject* ob = b.Get();
  if (!oa || !ob || oa == ob) return false;
  auto ca = Chain(oa), cb = Chain(ob);
  if (ca[0] != cb[0]) return ca[0]->order > cb[0]->order;
  // Skips the shared ancestors, so `i` stops where the two paths part and the siblings there
  // decide.
  size_t i = 1;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return false;  // a is an ancestor of b
  if (i == cb.size()) return true;   // a is a descendant of b
  return SiblingIndex(ca[i - 1], ca[i]) > SiblingIndex(cb[i - 1], cb[i]);
}

std::vector<PointerTarget> TargetsUnderPointer(Vec2 screen) {
  std::vector<PointerTarget> all;
  Camera* cam = Camera::Main();
  if (!cam) return all;
  Ray ray = cam->ScreenPointToRay(screen);
  float far = cam->farClipPlane;
  for (const RaycastHit& h : Physics2D::RaycastAll(ray, far))
    all.push_back({h.object, h.collider2D, "BoxCollider2D", false, h.distance, 0});
  for (const RaycastHit& h : Physics::RaycastAll(ray, far))
    all.push_back({h.object, h.collider3D, "BoxCollider3D", false, h.distance, 0});
  // Must run before the buttons are added, or it would overwrite their canvas orders.
  for (PointerTarget& t : all) t.sortingOrder = SortingOrderOf(t.object);
  AddUiButtons(ray, far, all);
  // Two colliders of one object at equal depth tie completely; stability then keeps the 2D hit
  // first.
  std::stable_sort(all.begin(), all.end(), Above);
  // One entry per object: its best hit.
  std::vector<PointerTarget> out;
  for (const PointerTarget& t : all)
    if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.object == t.object; }))
      out.push_back(t);
  return out;
}

std::optional<PointerTarget> TopmostUnderPointer(Vec2 screen) {
  auto all = TargetsUnderPointer(screen);
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace dk
