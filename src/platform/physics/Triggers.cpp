#include "platform/physics/Triggers.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/object/World.hpp"
#include "platform/physics/Shapes.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk {

namespace {

template <class C>
struct WorldTraits;
template <>
struct WorldTraits<Collider2D> {
  using Box = BoxCollider2D;
  static constexpr bool planar = true;
  static constexpr auto enter = &Behaviour::OnTriggerEnter2D;
  static constexpr auto stay = &Behaviour::OnTriggerStay2D;
};
template <>
struct WorldTraits<Collider3D> {
  using Box = BoxCollider3D;
  static constexpr bool planar = false;
  static constexpr auto enter = &Behaviour::OnTriggerEnter;
  static constexpr auto stay = &Behaviour::OnTriggerStay;
};

bool Finite(const Bounds& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
         std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

bool IsAncestor(const SceneObject* maybeAncestor, const SceneObject* o) {
  for (const SceneObject* p = o->parent.Get(); p; p = p->parent.Get())
    if (p == maybeAncestor) return true;
  return false;
}

bool HasScripts(const SceneObject* o) {
  for (auto& c : o->components)
    if (dynamic_cast<Behaviour*>(c.get())) return true;
  return false;
}

bool OneBody(const SceneObject* a, const SceneObject* b) {
  return a == b || IsAncestor(a, b) || IsAncestor(b, a);
}

// Calls `hook(other)` on the scripts of `self`'s object while both colliders
// stay live; a script may switch either off part-way.
// `called` notes that scripts ran, so liveness must be checked again.
template <class C>
void Deliver(SceneObject* object, void (Behaviour::*hook)(C&), C& self, C& other,
             std::vector<Behaviour*>& scripts, bool& called) {
  scripts.clear();
  for (auto& c : object->components)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) scripts.push_back(b);
  for (Behaviour* b : scripts) {
    if (called && (!ColliderLive(self) || !ColliderLive(other))) return;
    if (!b->enabled || b->IsBeingDestroyed() || !b->awoken()) continue;
    called = true;
    (b->*hook)(other);
  }
}

}  // namespace

template <class C>
void TriggerWorld::StepWorld(World& world, std::vector<uint64_t>& previous) {
  using T = WorldTraits<C>;
  ++step_;
  entries_.clear();
  bounds_.clear();
  groups_.clear();
  for (Component* c : world.ComponentsOf(TypeOf<typename T::Box>())) {
    if (!c || !ColliderLive(*c)) continue;
    auto& col = static_cast<C&>(*c);
    WorldBox box = col.worldBox();
    if (!Finite(box.bounds)) continue;  // a NaN position would poison the sort
    SceneObject* o = c->gameObject().Get();
    uint32_t slot = c->gameObject().index();
    if (slot >= scripted_.size()) scripted_.resize(slot + 1, 0);
    if (scripted_[slot] >> 1 != step_) scripted_[slot] = (step_ << 1) | uint64_t(HasScripts(o));
    entries_.push_back({c, col.colliderId(), o, box, (scripted_[slot] & 1) != 0});
    bounds_.push_back(box.bounds);
    groups_.push_back(slot);
  }
  broadphase_.FindPairs(bounds_, T::planar, candidates_, &groups_);

  pairs_.clear();
  for (auto [i, j] : candidates_) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (OneBody(a.object, b.object)) continue;
    if (T::planar ? !Overlap2D(a.box, b.box) : !Overlap3D(a.box, b.box)) continue;
    if (a.id > b.id) std::swap(i, j);
    uint64_t key = (uint64_t(entries_[i].id) << 32) | entries_[j].id;
    pairs_.push_back({key, i, j});
  }
  std::sort(pairs_.begin(), pairs_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // Until a script runs, every collider of the snapshot is still live.
  bool called = false;
  auto live = [&](C& a, C& b) { return !called || (ColliderLive(a) && ColliderLive(b)); };
  std::vector<Behaviour*> scripts;
  next_.clear();
  for (const Pair& p : pairs_) {
    Entry& a = entries_[p.a];
    Entry& b = entries_[p.b];
    auto& ca = static_cast<C&>(*a.collider);
    auto& cb = static_cast<C&>(*b.collider);
    if (!live(ca, cb)) continue;
    // Objects without scripts are skipped, unless a script ran and may have added one.
    auto deliver = [&](Entry& self, C& cs, C& co, auto hook) {
      if (self.scripted || called) Deliver<C>(self.object, hook, cs, co, scripts, called);
    };
    if (!std::binary_search(previous.begin(), previous.end(), p.key)) {
      deliver(a, ca, cb, T::enter);
      deliver(b, cb, ca, T::enter);
    }
    deliver(a, ca, cb, T::stay);
    deliver(b, cb, ca, T::stay);
    if (live(ca, cb)) next_.push_back(p.key);
  }
  previous.swap(next_);
}

void TriggerWorld::Step(World& world) {
  StepWorld<Collider2D>(world, previous2D_);
  StepWorld<Collider3D>(world, previous3D_);
}

}  // namespace dk
