// Trigger reports: each fixed physics step finds the overlapping pairs of
// live colliders in the 2D world and, separately, in the 3D world, and calls
// the scripts of both objects with the other collider:
//   - enter on the first step of an overlap, then stay on that step and on
//     every later step while the pair still overlaps;
//   - a collider disabled, removed, deactivated or destroyed (even by an
//     earlier call in the same step) gets no further calls, and its pairs are
//     forgotten, so enabling it again while it overlaps enters again;
//   - a collider whose box is scaled to nothing on x or y (a closed dialog
//     at scale 0) meets nothing from the step that finds it so, and enters
//     again once it is scaled back up.
// Colliders on one object, or on an object and its ancestor, never pair:
// an object and what it carries move as one body.
// Calls go to the enabled, created scripts of the object, in the order of
// its components; pairs are visited in the order the colliders were made.
// A step reports at most kMaxTriggerPairs pairs per world (thousands of
// colliders piled on one spot would otherwise pair every one with every
// other): past it the same pairs are kept step after step while nothing
// moves, the rest never enter, and a warning says so once.
//
// Cost follows what moved: each world keeps its colliders in a grid between
// steps (TriggerGrid) and the boxes and meeting pairs of the last step; a
// step re-files and re-tests only the colliders whose world box changed (or
// that joined), and keeps the pairs where neither did. When most things
// moved, or the pair cap was reached, the step searches everything afresh.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Broadphase.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/physics/Shapes.hpp"
#include "platform/physics/TriggerGrid.hpp"

namespace dk {

class World;
class SceneObject;

// Far above a real scene (tens of pairs) and the benches' 10k colliders.
inline constexpr size_t kMaxTriggerPairs = size_t(1) << 18;

class TriggerWorld {
 public:
  // One fixed step over every collider of `world`.
  void Step(World& world);
  // Pairs overlapping after the last step (for tests and the bench).
  size_t PairCount2D() const { return previous2D_.size(); }
  size_t PairCount3D() const { return previous3D_.size(); }
  // Every step searches all colliders afresh (tests compare the two ways).
  void SetAlwaysSearchAll(bool all) { searchAll_ = all; }

 private:
  // What the step reads of each live collider, gathered once at its start.
  struct Entry {
    Component* collider;
    SceneObject* object;
  };
  // Gathered::traits: box axis-aligned, object has a parent, object had a
  // script listening to this world when the step began.
  enum : uint8_t { kAligned = 1, kNested = 2, kScripted = 4 };
  static constexpr uint8_t kMovedLarge = 2;
  struct Pair {
    uint64_t key;
    uint32_t a, b;  // entries; a has the lower collider id
  };
  // A collider as the last steps saw it, at a place that lasts while it
  // stays live.
  struct Tracked {
    uint32_t id = 0;      // collider id; 0: the place is free
    uint32_t seen = 0;    // the step that last gathered it
    bool filed = false;   // in the grid under `span`
    bool rooted = false;  // its Placement holds the root object's placement
    TriggerGrid::Span span;
    WorldBox box;
  };
  // What a tracked box was made from, when its object is at the root (then
  // the box is known again without making it): box centre and size, object
  // position and scale, and its rotation. Apart and one line each, as every
  // step reads it for every collider.
  struct alignas(64) Placement {
    Quat rotation;
    Vec3 local[4];
  };
  // Two colliders whose bounds met at the last step: their tracked places,
  // a the one of lower id.
  struct Meeting {
    uint64_t key;
    uint32_t a, b;
    bool meets;  // the bounds meet in any case; this: the boxes too
  };
  // One world's live colliders as the last step gathered them, by entry
  // (the order of the world's list). The boxes and what the pair test needs
  // sit apart, so testing the pairs touches little memory. A collider whose
  // box was kept and whose entry is the one it had is not written again.
  struct Gathered {
    std::vector<Entry> entries;
    std::vector<WorldBox> boxes;    // the 3D world's
    std::vector<PlanarBox> planar;  // the 2D world's
    std::vector<uint8_t> traits;
    std::vector<uint32_t> ids;
    std::vector<Bounds> bounds;
    std::vector<uint32_t> groups;  // each entry's object, so its own colliders never pair
    std::vector<uint32_t> places;  // each entry's tracked place
  };
  // What one world keeps between steps.
  struct Memory {
    std::vector<Tracked> tracked;
    std::vector<Placement> placed;  // by place, as `tracked`
    // This step, by place: the entry, and whether it joined or its box changed.
    std::vector<uint32_t> entryOf;
    std::vector<uint8_t> moved;  // kMovedLarge: and its box covers too many cells to be in any
    std::vector<uint32_t> free;
    std::vector<Meeting> meetings;  // sorted by key
    Gathered gathered;
    TriggerGrid grid;
    bool current = false;  // grid and meetings hold every pair of the last step
    uint32_t step = 0;
  };
  template <class C>
  void StepWorld(World& world, std::vector<uint64_t>& previous, Memory& memory);
  // The tracked place of a collider, made on its first step.
  template <class C>
  uint32_t PlaceOf(Memory& m, const C& collider);
  // Whole search: every pair among the entries, and the grid laid afresh.
  template <bool planar>
  bool SearchAll(Memory& m);
  // Forgets the places of colliders this step did not gather.
  void DropUnseen(Memory& m);
  // Only the entries that moved, against the grid; false when that would
  // pass the pair cap.
  template <bool planar>
  bool SearchMoved(Memory& m);
  template <bool planar>
  bool Meet(uint32_t i, uint32_t j) const;
  // What the grid keeps of entry `e`.
  TriggerGrid::Info InfoOf(uint32_t e) const;
  // Orders candidates_ by their first entry, then their second.
  void SortCandidates();
  // Orders `list` by key (stable), using `scratch`.
  static void SortByKey(std::vector<Meeting>& list, std::vector<Meeting>& scratch);

  std::vector<uint64_t> previous2D_, previous3D_;  // sorted pair keys
  Gathered* now_ = nullptr;                        // the world being stepped
  std::vector<std::pair<uint32_t, uint32_t>> candidates_, sorted_;
  std::vector<Pair> pairs_;
  std::vector<uint32_t> starts_, turned_;
  std::vector<uint8_t> meets_;
  std::vector<uint64_t> next_;
  std::vector<uint32_t> movedEntries_;         // this step's, in entry order
  std::vector<TriggerGrid::Span> movedSpans_;  // their new cells
  std::vector<Meeting> found_, merged_;
  Memory memory2D_, memory3D_;
  Broadphase broadphase_;
  bool searchAll_ = false;
  bool idOrder_ = true;              // this step's entries are in collider id order
  bool warned_[2] = {false, false};  // the pair cap was reached: [0] the 3D world, [1] the 2D
};

}  // namespace dk
