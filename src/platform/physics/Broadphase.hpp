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
// The cells' boxes are laid out one cell after another with their bounds
// copied in, so walking the cells runs through memory in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Colliders.hpp"

namespace dk {

// Where a set of boxes lies in the xy plane: their joint extent and the mean
// of each box's larger side, which both grids size their cells from.
struct BoxSpread {
  double ox = 0, oy = 0, ex = 1, ey = 1;  // min and max corners; a unit square for no boxes
  double meanSide = 0;
};
BoxSpread SpreadOf(const std::vector<Bounds>& boxes);

class Broadphase {
 public:
  // Fills `out` with index pairs (i < j) of `boxes` whose bounds overlap;
  // with `planar` only x and y are compared (the 2D world). With `groups`
  // (one per box), boxes of the same group never pair. At most `limit`
  // pairs are found, the same ones for the same boxes; false when the
  // search reached the limit (and so may have left pairs out).
  bool FindPairs(const std::vector<Bounds>& boxes, bool planar,
                 std::vector<std::pair<uint32_t, uint32_t>>& out,
                 const std::vector<uint32_t>* groups = nullptr, size_t limit = SIZE_MAX);

 private:
  // The cells a box covers, inclusive.
  struct Span {
    int32_t x0, y0, x1, y1;
  };
  // One box in one cell it covers, with what the walk compares.
  struct Slot {
    Bounds bounds;
    uint32_t box, group;
    uint32_t starts;  // kStartsColumn / kStartsRow: the box's first column / row is this cell's
  };
  struct CellEntry {
    uint64_t cell;
    uint32_t box;
    bool operator<(const CellEntry& o) const {
      return cell != o.cell ? cell < o.cell : box < o.box;
    }
  };
  // Lays out slots_ cell by cell; counts_[c] then holds where cell c ends.
  void FillDense(const std::vector<Bounds>& boxes, const std::vector<uint32_t>* groups,
                 size_t cells, int64_t ny);
  // The same through sorted cell keys, for a grid mostly empty; ends_ holds
  // where each occupied cell ends.
  void FillSparse(const std::vector<Bounds>& boxes, const std::vector<uint32_t>* groups);

  // Appends the pairs met in each cell, ends[c] being where cell c's slots
  // end, until `out` holds `limit`; false when it reached the limit.
  template <bool planar>
  bool WalkCells(const uint32_t* ends, size_t cells, bool grouped,
                 std::vector<std::pair<uint32_t, uint32_t>>& out, size_t limit);

  // Reused between steps.
  std::vector<Span> spans_;
  std::vector<uint32_t> counts_, ends_, large_;
  std::vector<Slot> slots_;
  std::vector<CellEntry> sparse_;
};

}  // namespace dk
