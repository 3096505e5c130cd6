/*
 * Finds an object's world transform by climbing its parent chain and composing local placements on
 * the way back. The getters go through Resolve and share one table of entries, indexed by object
 * handle. Two frame stamps steer it: one ends a repeated look-up early, the other tells children
 * that their parent was recomputed.
 */
#include "platform/gl/TransformCache.hpp"

#include "platform/object/World.hpp"

namespace dk::gl {

void TransformCache::Begin(World& w) {
  world_ = &w;
  if (++stamp_ == 0) {  // wrapped: old stamps could read as fresh
    entries_.assign(entries_.size(), Entry{});
    // Stamp 0 is kept for entries never looked at, so counting restarts at 1.
    stamp_ = 1;
  }
}

TransformCache::Entry* TransformCache::Resolve(ObjectRef r) {
  SceneObject* o = world_ ? world_->Resolve(r) : nullptr;
  if (!o) return nullptr;
  if (r.index() >= entries_.size()) entries_.resize(size_t(r.index()) + 1024);
  Entry& e = entries_[r.index()];
  // A reused index with another generation fails this test. Moves made after the frame's first
  // look-up show only after the next Begin.
  if (e.stamp == stamp_ && e.gen == r.generation()) return &e;
  // Parent first; the chain is short and each link is looked at once a frame.
  Entry* parent = Resolve(o->parent);
  Entry& self = entries_[r.index()];  // the parent may have grown the vector
  const Quat& q = o->localRotation();
  const Vec3 s = o->localScale;
  // With the parent changed in frame 8 and this entry in 7, `m` is stale; 7 and 7 is fine, as the
  // parent resolves first.
  const bool same = self.stamp != 0 && self.gen == r.generation() &&
                    self.parent == o->parent.index() && self.parentGen == o->parent.generation() &&
                    self.position == o->localPosition && self.scale == s &&
                    self.rotation.x == q.x && self.rotation.y == q.y && self.rotation.z == q.z &&
                    self.rotation.w == q.w && (!parent || parent->changed <= self.changed);
  if (!same) {
    Affine local;
    local.origin = o->localPosition;
    const bool upright = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
    local.ax = upright ? Vec3{s.x, 0, 0} : q.Rotate({s.x, 0, 0});
    local.ay = upright ? Vec3{0, s.y, 0} : q.Rotate({0, s.y, 0});
    local.az = upright ? Vec3{0, 0, s.z} : q.Rotate({0, 0, s.z});
    if (parent) {
      const Affine& p = parent->m;
      // Only the origin takes the parent's offset; the axes are directions.
      self.m.origin = p.Apply(local.origin);
      self.m.ax = p.ax * local.ax.x + p.ay * local.ax.y + p.az * local.ax.z;
      self.m.ay = p.ax * local.ay.x + p.ay * local.ay.y + p.az * local.ay.z;
      self.m.az = p.ax * local.az.x + p.ay * local.az.y + p.az * local.az.z;
    } else {
      self.m = local;
    }
    self.gen = r.generation();
    self.parent = o->parent.index();
    self.parentGen = o->parent.generation();
    self.position = o->localPosition;
    self.scale = s;
    self.rotation = q;
    self.changed = stamp_;
  }
  // Refreshed even when `m` is kept, since switching an object off alters no placement field.
  self.active = o->activeSelf() && (!parent || parent->active);
  self.order = o->order;
  self.stamp = stamp_;
  return &self;
}

// The reference points into `entries_`, so looking up another object may invalidate it by growing
// the vector.
const Affine& TransformCache::Get(ObjectRef r) {
  Entry* e = Resolve(r);
  return e ? e->m : identity_;
}

bool TransformCache::ActiveInHierarchy(ObjectRef r) {
  Entry* e = Resolve(r);
  return e && e->active;
}

uint64_t TransformCache::Order(ObjectRef r) {
  Entry* e = Resolve(r);
  return e ? e->order : 0;
}

}  // namespace dk::gl
