// Broadphase: the pairs of bounds that overlap, found through a uniform grid
// in the xy plane whose cell is about the size of a typical box. Each box
// goes into the cells it covers; boxes that share a cell are compared, and a
// pair is reported only by the cell where their overlap begins, so once.
// A few dozen boxes or fewer are simply tested pair by pair.
// Boxes covering very many cells (a full-screen background) are compared
// with everything instead. Cost: linear bucketing plus the neighbours each
// box really has, so near-linear at any steady density. Boxes of one group
// (the colliders of one object) are never compared with each other: each
// cell's boxes are ordered by group and a box skips the rest of its own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Colliders.hpp"

namespace dk {

class Broadphase {
 public:
  // Fills `out` with index pairs (i < j) of `boxes` whose bounds overlap;
  // with `planar` only x and y are compared (the 2D world). With `groups`
  // (one per box), boxes of the same group never pair.
  void FindPairs(const std::vector<Bounds>& boxes, bool planar,
                 std::vector<std::pair<uint32_t, uint32_t>>& out,
                 const std::vector<uint32_t>* groups = nullptr);

 private:
  struct CellEntry {
    uint64_t cell;
    uint32_t box;
    bool operator<(const CellEntry& o) const {
      return cell != o.cell ? cell < o.cell : box < o.box;
    }
  };
  // Reused between steps.
  std::vector<CellEntry> unsorted_, cells_;
  std::vector<uint32_t> counts_, large_;
  std::vector<std::pair<int64_t, int64_t>> first_;  // each box's lowest cell
};

}  // namespace dk
