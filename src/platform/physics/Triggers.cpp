#include "platform/physics/Triggers.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.hpp"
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
  static constexpr uint8_t enterHook = kHookTriggerEnter2D, stayHook = kHookTriggerStay2D;
};
template <>
struct WorldTraits<Collider3D> {
  using Box = BoxCollider3D;
  static constexpr bool planar = false;
  static constexpr auto enter = &Behaviour::OnTriggerEnter;
  static constexpr auto stay = &Behaviour::OnTriggerStay;
  static constexpr uint8_t enterHook = kHookTriggerEnter, stayHook = kHookTriggerStay;
};

bool Finite(const Bounds& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
         std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

bool IsAncestor(const SceneObject* maybeAncestor, const SceneObject* o) {
  for (const SceneObject* p = o->parentObject(); p; p = p->parentObject())
    if (p == maybeAncestor) return true;
  return false;
}

bool OneBody(const SceneObject* a, const SceneObject* b) {
  return a == b || IsAncestor(a, b) || IsAncestor(b, a);
}

// Calls `hook(other)` on the scripts of `object` that override it, while
// both colliders stay live; a script may switch either off part-way.
// `called` notes that scripts ran, so liveness must be checked again.
template <class C>
void Deliver(SceneObject* object, uint8_t bit, void (Behaviour::*hook)(C&), C& self, C& other,
             bool& called) {
  if (!(object->scriptHooks() & bit)) return;
  // The scripts present now; one added by a call hears from the next step.
  for (size_t i = 0, n = object->scripts().size(); i < n; ++i) {
    Behaviour* b = object->scripts()[i];  // re-read: a call may grow the list
    if (!(b->hooks() & bit)) continue;
    if (called && (!ColliderEnabled(self) || !ColliderEnabled(other))) return;
    if (!b->enabled || b->IsBeingDestroyed() || !b->awoken()) continue;
    called = true;
    (b->*hook)(other);
  }
}

}  // namespace

void TriggerWorld::SortCandidates() {
  // Bucket by the first entry (linear), then order each small bucket by the
  // second.
  starts_.assign(entries_.size() + 1, 0);
  for (auto [i, j] : candidates_) ++starts_[i + 1];
  for (size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
  sorted_.resize(candidates_.size());
  for (auto c : candidates_) sorted_[starts_[c.first]++] = c;
  for (size_t s = 0; s < sorted_.size();) {
    size_t e = s + 1;
    while (e < sorted_.size() && sorted_[e].first == sorted_[s].first) ++e;
    for (size_t k = s + 1; k < e; ++k)
      for (size_t m = k; m > s && sorted_[m - 1].second > sorted_[m].second; --m)
        std::swap(sorted_[m - 1], sorted_[m]);
    s = e;
  }
  candidates_.swap(sorted_);
}

template <class C>
void TriggerWorld::StepWorld(World& world, std::vector<uint64_t>& previous) {
  using T = WorldTraits<C>;
  constexpr uint8_t kListens = T::enterHook | T::stayHook;
  entries_.clear();
  boxes_.clear();
  planar_.clear();
  traits_.clear();
  ids_.clear();
  bounds_.clear();
  groups_.clear();
  bool idOrder = true;  // ids grow along the list (they are handed out as colliders are made)
  const auto& components = world.ComponentsOf(TypeOf<typename T::Box>());
  for (size_t k = 0, n = components.size(); k < n; ++k) {
    // Colliders and their objects lie all over the heap: ask for the ones a
    // few steps ahead while this one is worked on.
    if (k + 8 < n) __builtin_prefetch(components[k + 8]);
    if (k + 4 < n && components[k + 4]) __builtin_prefetch(components[k + 4]->ownerObject());
    Component* c = components[k];
    if (!c || !ColliderEnabled(*c)) continue;
    auto& col = static_cast<C&>(*c);
    WorldBox box = col.worldBox();
    if (!Finite(box.bounds)) continue;  // a NaN position would poison the sort
    if (box.collapsed) continue;        // scaled to nothing: meets nothing
    SceneObject* o = c->ownerObject();
    idOrder = idOrder && (ids_.empty() || ids_.back() < col.colliderId());
    entries_.push_back({c, o, (o->scriptHooks() & kListens) != 0});
    if constexpr (T::planar)
      planar_.push_back(Planar(box));
    else
      boxes_.push_back(box);
    traits_.push_back(
        uint8_t((box.axisAligned ? kAligned : 0) | (o->parentObject() ? kNested : 0)));
    ids_.push_back(col.colliderId());
    bounds_.push_back(box.bounds);
    groups_.push_back(o->self.index());
  }
  if (!broadphase_.FindPairs(bounds_, T::planar, candidates_, &groups_, kMaxTriggerPairs) &&
      !warned_[T::planar]) {
    warned_[T::planar] = true;
    LogWarn(std::string("more than ") + std::to_string(kMaxTriggerPairs) +
            " collider pairs overlap in the " + (T::planar ? "2D" : "3D") +
            " world; only the first " + std::to_string(kMaxTriggerPairs) + " report triggers");
  }
  // In entry order the boxes are read front to back, and when that is id
  // order the pairs come out in the order they are visited.
  SortCandidates();

  // Which candidates really meet, in passes that branch on nothing a pair
  // decides: at thousands of colliders those outcomes are not predictable.
  // The broadphase compared the very bounds of the boxes, so two
  // axis-aligned boxes need nothing more; the others get the box test.
  size_t nc = candidates_.size();
  meets_.resize(nc);
  turned_.resize(nc);
  size_t nt = 0;
  for (size_t k = 0; k < nc; ++k) {
    auto [i, j] = candidates_[k];
    bool aligned = traits_[i] & traits_[j] & kAligned;
    meets_[k] = aligned;
    turned_[nt] = uint32_t(k);
    nt += !aligned;
  }
  for (size_t q = 0; q < nt; ++q) {
    auto [i, j] = candidates_[turned_[q]];
    if constexpr (T::planar)
      meets_[turned_[q]] = OutlinesOverlap2D(planar_[i], planar_[j]);
    else
      meets_[turned_[q]] = Overlap3D(boxes_[i], boxes_[j]);
  }
  pairs_.resize(nc);
  size_t count = 0;
  for (size_t k = 0; k < nc; ++k) {
    auto [i, j] = candidates_[k];
    bool keep = meets_[k];
    // Colliders of one object never come as a pair (groups_), so only a
    // parent can make them one body.
    if ((traits_[i] | traits_[j]) & kNested)
      keep = keep && !OneBody(entries_[i].object, entries_[j].object);
    if (ids_[i] > ids_[j]) std::swap(i, j);
    pairs_[count] = {(uint64_t(ids_[i]) << 32) | ids_[j], i, j};
    count += keep;
  }
  pairs_.resize(count);
  if (!idOrder)
    std::sort(pairs_.begin(), pairs_.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // Until a script runs, every collider of the snapshot is still live.
  bool called = false;
  auto live = [&](C& a, C& b) { return !called || (ColliderEnabled(a) && ColliderEnabled(b)); };
  next_.clear();
  size_t before = 0;  // both lists are sorted: walk `previous` alongside
  for (const Pair& p : pairs_) {
    Entry& a = entries_[p.a];
    Entry& b = entries_[p.b];
    auto& ca = static_cast<C&>(*a.collider);
    auto& cb = static_cast<C&>(*b.collider);
    while (before < previous.size() && previous[before] < p.key) ++before;
    bool entered = before == previous.size() || previous[before] != p.key;
    if (!live(ca, cb)) continue;
    // Objects without listening scripts are skipped, unless a script ran and may have added one.
    auto deliver = [&](Entry& self, C& cs, C& co, uint8_t bit, auto hook) {
      if (self.scripted || called) Deliver<C>(self.object, bit, hook, cs, co, called);
    };
    if (entered) {
      deliver(a, ca, cb, T::enterHook, T::enter);
      deliver(b, cb, ca, T::enterHook, T::enter);
    }
    deliver(a, ca, cb, T::stayHook, T::stay);
    deliver(b, cb, ca, T::stayHook, T::stay);
    if (live(ca, cb)) next_.push_back(p.key);
  }
  previous.swap(next_);
}

void TriggerWorld::Step(World& world) {
  StepWorld<Collider2D>(world, previous2D_);
  StepWorld<Collider3D>(world, previous3D_);
}

}  // namespace dk
