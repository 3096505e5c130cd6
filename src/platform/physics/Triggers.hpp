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
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Broadphase.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/physics/Shapes.hpp"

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

 private:
  // What the step reads of each live collider, gathered once at its start.
  // The boxes and what the pair test needs first sit apart, so testing the
  // broadphase's pairs touches little memory.
  struct Entry {
    Component* collider;
    SceneObject* object;
    bool scripted;  // the object had a script listening to this world when the step began
  };
  enum : uint8_t { kAligned = 1, kNested = 2 };  // traits_: box axis-aligned, object has a parent
  struct Pair {
    uint64_t key;
    uint32_t a, b;  // entries; a has the lower collider id
  };
  template <class C>
  void StepWorld(World& world, std::vector<uint64_t>& previous);
  // Orders candidates_ by their first entry, then their second.
  void SortCandidates();

  std::vector<uint64_t> previous2D_, previous3D_;  // sorted pair keys
  std::vector<Entry> entries_;
  std::vector<WorldBox> boxes_;    // the 3D world's
  std::vector<PlanarBox> planar_;  // the 2D world's
  std::vector<uint8_t> traits_;
  std::vector<uint32_t> ids_;
  std::vector<Bounds> bounds_;
  std::vector<uint32_t> groups_;  // each entry's object, so its own colliders never pair
  std::vector<std::pair<uint32_t, uint32_t>> candidates_, sorted_;
  std::vector<Pair> pairs_;
  std::vector<uint32_t> starts_, turned_;
  std::vector<uint8_t> meets_;
  std::vector<uint64_t> next_;
  Broadphase broadphase_;
  bool warned_[2] = {false, false};  // the pair cap was reached: [0] the 3D world, [1] the 2D
};

}  // namespace dk
