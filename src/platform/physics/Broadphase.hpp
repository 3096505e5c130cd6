// Sort-and-sweep broadphase: the pairs of bounds that overlap, found by
// sorting along the axis on which the boxes are most spread out and
// sweeping once. Cost is O(n log n) plus the pairs that share that axis.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Colliders.hpp"

namespace dk {

class Broadphase {
 public:
  // Fills `out` with index pairs (i < j) of `boxes` whose bounds overlap;
  // with `planar` only x and y are compared (the 2D world).
  void FindPairs(const std::vector<Bounds>& boxes, bool planar,
                 std::vector<std::pair<uint32_t, uint32_t>>& out);

 private:
  std::vector<std::pair<float, uint32_t>> order_;  // reused between steps
};

}  // namespace dk
