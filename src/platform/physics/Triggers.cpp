#include "platform/physics/Triggers.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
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
  static Vec3 Center(const Collider2D& c) { return {c.offset.x, c.offset.y, 0}; }
  static Vec3 Size(const Collider2D& c) { return {c.size.x, c.size.y, 0}; }
};
template <>
struct WorldTraits<Collider3D> {
  using Box = BoxCollider3D;
  static constexpr bool planar = false;
  static constexpr auto enter = &Behaviour::OnTriggerEnter;
  static constexpr auto stay = &Behaviour::OnTriggerStay;
  static constexpr uint8_t enterHook = kHookTriggerEnter, stayHook = kHookTriggerStay;
  static Vec3 Center(const Collider3D& c) { return c.center; }
  static Vec3 Size(const Collider3D& c) { return c.size; }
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

// The same box as last step, to the bit: only then may what was found for
// it be kept.
bool SameBox(const WorldBox& a, const WorldBox& b) {
  static_assert(offsetof(WorldBox, axisAligned) == 21 * sizeof(float));
  return std::memcmp(&a, &b, offsetof(WorldBox, axisAligned)) == 0 &&
         a.axisAligned == b.axisAligned && a.collapsed == b.collapsed;
}

template <bool planar>
bool BoundsMeet(const Bounds& a, const Bounds& b) {
  bool xy =
      (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y);
  if constexpr (planar) return xy;
  return xy & (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

}  // namespace

void TriggerWorld::SortByKey(std::vector<Meeting>& list, std::vector<Meeting>& scratch) {
  // Radix passes of 11 bits over the key, skipping those where every key
  // has the same digit (collider ids are small): two or three passes in all.
  constexpr int kBits = 11;
  constexpr size_t kBuckets = size_t(1) << kBits;
  if (list.size() < 64) {
    std::sort(list.begin(), list.end(),
              [](const Meeting& x, const Meeting& y) { return x.key < y.key; });
    return;
  }
  uint64_t differ = 0;
  for (const Meeting& m : list) differ |= m.key ^ list[0].key;
  scratch.resize(list.size());
  size_t counts[kBuckets];
  for (int shift = 0; shift < 64; shift += kBits) {
    if (((differ >> shift) & (kBuckets - 1)) == 0) continue;
    std::fill(counts, counts + kBuckets, 0);
    for (const Meeting& m : list) ++counts[(m.key >> shift) & (kBuckets - 1)];
    size_t at = 0;
    for (size_t& c : counts) {
      size_t n = c;
      c = at;
      at += n;
    }
    for (const Meeting& m : list) scratch[counts[(m.key >> shift) & (kBuckets - 1)]++] = m;
    list.swap(scratch);
  }
}

void TriggerWorld::SortCandidates() {
  const Gathered& g = *now_;
  // Bucket by the first entry (linear), then order each small bucket by the
  // second.
  starts_.assign(g.entries.size() + 1, 0);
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
uint32_t TriggerWorld::PlaceOf(Memory& m, const C& collider) {
  uint32_t p = collider.triggerPlace;
  if (p < m.tracked.size() && m.tracked[p].id == collider.colliderId()) return p;
  if (!m.free.empty()) {
    p = m.free.back();
    m.free.pop_back();
  } else {
    p = uint32_t(m.tracked.size());
    m.tracked.emplace_back();
    m.placed.emplace_back();
    m.entryOf.push_back(0);
    m.moved.push_back(0);
  }
  m.tracked[p] = Tracked{};
  m.tracked[p].id = collider.colliderId();
  collider.triggerPlace = p;
  return p;
}

void TriggerWorld::DropUnseen(Memory& m) {
  for (uint32_t p = 0; p < m.tracked.size(); ++p) {
    Tracked& t = m.tracked[p];
    if (t.id == 0 || t.seen == m.step) continue;
    if (t.filed) m.grid.Unfile(p, t.span);
    t = Tracked{};
    m.moved[p] = 1;  // not kept: its pairs of the last step go
    m.free.push_back(p);
  }
}

template <bool planar>
bool TriggerWorld::Meet(uint32_t i, uint32_t j) const {
  const Gathered& g = *now_;
  if (g.traits[i] & g.traits[j] & kAligned) return true;
  if constexpr (planar)
    return OutlinesOverlap2D(g.planar[i], g.planar[j]);
  else
    return Overlap3D(g.boxes[i], g.boxes[j]);
}

TriggerGrid::Info TriggerWorld::InfoOf(uint32_t e) const {
  const Gathered& g = *now_;
  return {g.groups[e], g.ids[e], (g.traits[e] & kAligned) != 0};
}

template <bool planar>
bool TriggerWorld::SearchAll(Memory& m) {
  const Gathered& g = *now_;
  bool complete = broadphase_.FindPairs(g.bounds, planar, candidates_, &g.groups, kMaxTriggerPairs);
  if (!complete && !warned_[planar]) {
    warned_[planar] = true;
    LogWarn(std::string("more than ") + std::to_string(kMaxTriggerPairs) +
            " collider pairs overlap in the " + (planar ? "2D" : "3D") + " world; only the first " +
            std::to_string(kMaxTriggerPairs) + " report triggers");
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
    bool aligned = g.traits[i] & g.traits[j] & kAligned;
    meets_[k] = aligned;
    turned_[nt] = uint32_t(k);
    nt += !aligned;
  }
  for (size_t q = 0; q < nt; ++q) {
    auto [i, j] = candidates_[turned_[q]];
    meets_[turned_[q]] = Meet<planar>(i, j);
  }
  m.meetings.resize(nc);
  for (size_t k = 0; k < nc; ++k) {
    auto [i, j] = candidates_[k];
    if (g.ids[i] > g.ids[j]) std::swap(i, j);
    m.meetings[k] = {(uint64_t(g.ids[i]) << 32) | g.ids[j], g.places[i], g.places[j],
                     meets_[k] != 0};
  }
  if (!idOrder_)
    std::sort(m.meetings.begin(), m.meetings.end(),
              [](const Meeting& x, const Meeting& y) { return x.key < y.key; });

  // The grid, laid afresh over where everything is now.
  m.grid.Reset(g.bounds);
  for (size_t e = 0; e < g.entries.size(); ++e) {
    Tracked& t = m.tracked[g.places[e]];
    t.span = m.grid.SpanOf(g.bounds[e]);
    t.filed = true;
    m.grid.File(g.places[e], t.span, g.bounds[e], InfoOf(e), m.step);
  }
  return complete;
}

template <bool planar>
bool TriggerWorld::SearchMoved(Memory& m) {
  const Gathered& g = *now_;
  std::vector<Tracked>& tracked = m.tracked;
  // The moved boxes' new cells first, marking those now large (kMovedLarge).
  movedEntries_.clear();
  movedSpans_.clear();
  for (size_t e = 0; e < g.entries.size(); ++e) {
    uint32_t p = g.places[e];
    if (!m.moved[p]) continue;
    movedEntries_.push_back(uint32_t(e));
    movedSpans_.push_back(m.grid.SpanOf(g.bounds[e]));
    if (movedSpans_.back().large) m.moved[p] = kMovedLarge;
  }
  // Then one pass over them: each goes to its new cells and looks there at
  // once, while those cells are at hand. A pair with one side moved is found
  // once: by the side that moved; with both moved, a small box finds the
  // other when that one is in its new cells already (so by the later of the
  // two), a large box tests everything and leaves a large one of lower place
  // to it. Whether the boxes themselves meet is asked afterwards, in one pass.
  found_.clear();
  turned_.clear();
  auto consider = [&](uint32_t p, uint32_t q) {
    uint32_t i = m.entryOf[p], j = m.entryOf[q];
    if (g.groups[i] == g.groups[j] || !BoundsMeet<planar>(g.bounds[i], g.bounds[j])) return;
    if (g.ids[i] > g.ids[j]) std::swap(p, q), std::swap(i, j);
    bool aligned = g.traits[i] & g.traits[j] & kAligned;
    if (!aligned) turned_.push_back(uint32_t(found_.size()));
    found_.push_back({(uint64_t(g.ids[i]) << 32) | g.ids[j], p, q, aligned});
  };
  constexpr size_t kAhead = 8;  // moved boxes lie anywhere: their cells are asked for early
  const size_t nm = movedEntries_.size();
  for (size_t k = 0; k < nm && k < kAhead; ++k) m.grid.Prefetch(movedSpans_[k]);
  for (size_t k = 0; k < nm; ++k) {
    if (k + kAhead < nm) m.grid.Prefetch(movedSpans_[k + kAhead]);
    uint32_t e = movedEntries_[k];
    uint32_t p = g.places[e];
    Tracked& t = tracked[p];
    const TriggerGrid::Span& span = movedSpans_[k];
    if (t.filed && span == t.span) {  // a small move stays in its cells
      m.grid.Refresh(p, span, g.bounds[e], g.traits[e] & kAligned, m.step);
    } else {
      if (t.filed) m.grid.Unfile(p, t.span);
      t.span = span;
      t.filed = true;
      m.grid.File(p, span, g.bounds[e], InfoOf(e), m.step);
    }
    if (span.large) {
      for (uint32_t q : g.places)
        if (q != p && !(m.moved[q] == kMovedLarge && q < p)) consider(p, q);
      continue;
    }
    const uint32_t id = g.ids[e];
    const bool aligned = g.traits[e] & kAligned;
    m.grid.Visit(span, g.bounds[e], g.groups[e], [&](const TriggerGrid::Filed& f) {
      uint32_t q = f.id;
      // Moved, and not yet in its new cells: it finds this one when it is.
      if (q == p || (f.stamp != m.step && m.moved[q])) return;
      if constexpr (!planar) {
        consider(p, q);  // their depths are still to compare
      } else {
        // All the pair needs is in the cell.
        bool both = aligned && f.aligned;
        if (!both) turned_.push_back(uint32_t(found_.size()));
        if (id < f.collider)
          found_.push_back({(uint64_t(id) << 32) | f.collider, p, q, both});
        else
          found_.push_back({(uint64_t(f.collider) << 32) | id, q, p, both});
      }
    });
    for (uint32_t q : m.grid.large())
      if (!m.moved[q]) consider(p, q);
  }
  // The boxes lie anywhere: their entries are asked for two rounds ahead,
  // the boxes of those entries one round.
  for (size_t k = 0; k < turned_.size(); ++k) {
    if (k + 16 < turned_.size()) {
      const Meeting& ahead = found_[turned_[k + 16]];
      __builtin_prefetch(&m.entryOf[ahead.a]);
      __builtin_prefetch(&m.entryOf[ahead.b]);
    }
    if (k + 8 < turned_.size()) {
      const Meeting& ahead = found_[turned_[k + 8]];
      if constexpr (planar) {
        __builtin_prefetch(&g.planar[m.entryOf[ahead.a]]);
        __builtin_prefetch(&g.planar[m.entryOf[ahead.b]]);
      }
    }
    Meeting& f = found_[turned_[k]];
    f.meets = Meet<planar>(m.entryOf[f.a], m.entryOf[f.b]);
  }
  SortByKey(found_, merged_);
  // The pairs kept from the last step, where neither side moved or left,
  // merged with the new ones in key order.
  merged_.clear();
  size_t f = 0;
  // The places of the last step's pairs are those colliders' still (a place
  // freed this step is marked moved until it is handed out again).
  for (const Meeting& k : m.meetings) {
    if (m.moved[k.a] | m.moved[k.b]) continue;
    while (f < found_.size() && found_[f].key < k.key) merged_.push_back(found_[f++]);
    merged_.push_back(k);
  }
  merged_.insert(merged_.end(), found_.begin() + ptrdiff_t(f), found_.end());
  if (merged_.size() >= kMaxTriggerPairs) return false;  // the whole search applies the cap
  m.meetings.swap(merged_);
  return true;
}

template <class C>
void TriggerWorld::StepWorld(World& world, std::vector<uint64_t>& previous, Memory& m) {
  using T = WorldTraits<C>;
  constexpr uint8_t kListens = T::enterHook | T::stayHook;
  Gathered& g = m.gathered;
  now_ = &g;
  ++m.step;
  size_t moved = 0, n = 0;
  uint32_t lastId = 0;
  idOrder_ = true;  // ids grow along the list (they are handed out as colliders are made)
  const auto& components = world.ComponentsOf(TypeOf<typename T::Box>());
  for (size_t k = 0, count = components.size(); k < count; ++k) {
    // Colliders and their objects lie all over the heap: ask for the ones
    // ahead while this one is worked on, a collider's two lines far enough
    // ahead that they have come when its object and place are asked for.
    // An object's flags, placement and scripts sit on different lines.
    if (k + 24 < count) {
      const char* c = reinterpret_cast<const char*>(components[k + 24]);
      __builtin_prefetch(c);
      __builtin_prefetch(c + 64);
    }
    if (k + 12 < count && components[k + 12]) {
      const SceneObject* ahead = components[k + 12]->ownerObject();
      __builtin_prefetch(ahead);
      if (ahead) {
        __builtin_prefetch(&ahead->localPosition);
        __builtin_prefetch(&ahead->localRotation());
        __builtin_prefetch(&ahead->scripts());
      }
      uint32_t place = static_cast<const C*>(components[k + 12])->triggerPlace;
      if (place < m.tracked.size()) {
        __builtin_prefetch(&m.tracked[place]);
        __builtin_prefetch(&m.placed[place]);
      }
    }
    Component* c = components[k];
    if (!c || !ColliderEnabled(*c)) continue;
    auto& col = static_cast<C&>(*c);
    SceneObject* o = c->ownerObject();
    uint32_t place = PlaceOf(m, col);
    Tracked& t = m.tracked[place];
    Placement& made = m.placed[place];
    // A box on a root object is a function of what it was made from: while
    // that stays the same, so does the box.
    const Vec3 local[4] = {T::Center(col), T::Size(col), o->localPosition, o->localScale};
    bool rooted = !o->parentObject();
    // Bit for bit on purpose: any changed bit (even -0 for 0) re-files the
    // box, so a kept box is always the one the full search would make.
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
    bool kept = rooted && t.rooted && t.seen + 1 == m.step &&
                std::memcmp(local, made.local, sizeof local) == 0 &&
                std::memcmp(&o->localRotation(), &made.rotation, sizeof(Quat)) == 0;
    // NOLINTEND(bugprone-suspicious-memory-comparison)
    if (!kept) {
      WorldBox box = col.worldBox();
      if (!Finite(box.bounds)) continue;  // a NaN position would poison the sort
      if (box.collapsed) continue;        // scaled to nothing: meets nothing
      kept = t.seen + 1 == m.step && SameBox(t.box, box);
      t.box = box;
      t.rooted = rooted;
      std::memcpy(made.local, local, sizeof local);
      made.rotation = o->localRotation();
    }
    const WorldBox& box = t.box;
    idOrder_ = idOrder_ && lastId < col.colliderId();
    lastId = col.colliderId();
    // The same box at the same entry as last step: what was written there stands.
    bool same = kept && n < g.entries.size() && m.entryOf[place] == n && g.places[n] == place;
    t.seen = m.step;
    m.entryOf[place] = uint32_t(n);
    m.moved[place] = !kept;
    moved += !kept;
    uint8_t traits = uint8_t((box.axisAligned ? kAligned : 0) | (o->parentObject() ? kNested : 0) |
                             ((o->scriptHooks() & kListens) ? kScripted : 0));
    if (n == g.entries.size()) {
      g.entries.emplace_back();
      if constexpr (T::planar)
        g.planar.emplace_back();
      else
        g.boxes.emplace_back();
      g.traits.push_back(0);
      g.ids.push_back(0);
      g.bounds.emplace_back();
      g.groups.push_back(0);
      g.places.push_back(0);
    }
    g.traits[n] = traits;
    if (!same) {
      g.places[n] = place;
      g.entries[n] = {c, o};
      if constexpr (T::planar)
        g.planar[n] = Planar(box);
      else
        g.boxes[n] = box;
      g.ids[n] = col.colliderId();
      g.bounds[n] = box.bounds;
      g.groups[n] = o->self.index();
    }
    ++n;
  }
  g.entries.resize(n);
  if constexpr (T::planar)
    g.planar.resize(n);
  else
    g.boxes.resize(n);
  g.traits.resize(n);
  g.ids.resize(n);
  g.bounds.resize(n);
  g.groups.resize(n);
  g.places.resize(n);
  if (n != m.tracked.size() - m.free.size()) DropUnseen(m);  // else every place was gathered
  bool all = searchAll_ || !m.current || moved * 4 > n || m.grid.outside() * 8 > n + 64;
  m.current = (!all && SearchMoved<T::planar>(m)) || SearchAll<T::planar>(m);

  // The pairs that meet, less those of one body. Colliders of one object
  // never come as a pair (groups), so only a parent can make them one.
  pairs_.clear();
  for (const Meeting& k : m.meetings) {
    if (!k.meets) continue;
    uint32_t i = m.entryOf[k.a], j = m.entryOf[k.b];
    if (((g.traits[i] | g.traits[j]) & kNested) &&
        OneBody(g.entries[i].object, g.entries[j].object))
      continue;
    pairs_.push_back({k.key, i, j});
  }

  // Until a script runs, every collider of the snapshot is still live.
  bool called = false;
  auto live = [&](C& a, C& b) { return !called || (ColliderEnabled(a) && ColliderEnabled(b)); };
  next_.clear();
  size_t before = 0;  // both lists are sorted: walk `previous` alongside
  for (const Pair& p : pairs_) {
    while (before < previous.size() && previous[before] < p.key) ++before;
    // No one listens and no script has run: the pair simply stays.
    if (!called && !((g.traits[p.a] | g.traits[p.b]) & kScripted)) {
      next_.push_back(p.key);
      continue;
    }
    bool entered = before == previous.size() || previous[before] != p.key;
    const Entry& a = g.entries[p.a];
    const Entry& b = g.entries[p.b];
    auto& ca = static_cast<C&>(*a.collider);
    auto& cb = static_cast<C&>(*b.collider);
    if (!live(ca, cb)) continue;
    // Objects without listening scripts are skipped, unless a script ran and may have added one.
    auto deliver = [&](uint32_t self, C& cs, C& co, uint8_t bit, auto hook) {
      if ((g.traits[self] & kScripted) || called)
        Deliver<C>(g.entries[self].object, bit, hook, cs, co, called);
    };
    if (entered) {
      deliver(p.a, ca, cb, T::enterHook, T::enter);
      deliver(p.b, cb, ca, T::enterHook, T::enter);
    }
    deliver(p.a, ca, cb, T::stayHook, T::stay);
    deliver(p.b, cb, ca, T::stayHook, T::stay);
    if (live(ca, cb)) next_.push_back(p.key);
  }
  previous.swap(next_);
}

void TriggerWorld::Step(World& world) {
  StepWorld<Collider2D>(world, previous2D_, memory2D_);
  StepWorld<Collider3D>(world, previous3D_, memory3D_);
}

}  // namespace dk
