// DrawList: the frame's drawables as sortable items with their geometry, so
// that the sort decides the order and the batcher only sees runs of state.
// After the sort, an item moves up to join the last run of its state when
// nothing it overlaps is drawn in between: no pixel sees another order, and
// sprites at mixed depths batch like flat ones.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/Batcher.hpp"

namespace dk::sdl {

struct DrawItem {
  int64_t key = 0;   // primary order (a sorting order, or a canvas/element pair)
  int phase = 0;     // within one key: masks that start (-1), drawables (0), masks that end (1)
  float z = 0;       // depth: larger is farther, drawn first
  uint64_t seq = 0;  // last tie-break: creation or hierarchy order
  DrawState state;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  // Starts an item; geometry added next belongs to it.
  void Begin(const DrawState& s, int64_t key, float z, uint64_t seq, int phase = 0);
  void Quad(const Vertex (&v)[4]);
  // Triangles whose indices count from the first of these vertices.
  void Mesh(const Vertex* v, int nv, const uint16_t* idx, int ni);
  // World order: key, phase, then farther first; equal places group by state
  // (fewer batches) when `groupByState`, else keep `seq` order; items equal
  // in all of these keep the order they were added in. With
  // `merge`, runs of one state are then joined where no overlap forbids it.
  void Sort(bool groupByState, bool merge = false);
  // Hands the sorted items to the batcher; trailing mask passes are left out,
  // so nothing drawn after this list may test the stencil.
  void Emit(Batcher& b) const;
  size_t size() const { return items_.size(); }
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  void MergeRuns();
  std::vector<DrawItem> items_;
  std::vector<uint32_t> order_;
  struct SortKey {
    uint64_t key, place, seq;
    uint32_t texture, index;
  };
  std::vector<SortKey> keys_;
  std::vector<Vertex> verts_;
  std::vector<uint16_t> indices_;
  // MergeRuns' scratch, kept between frames.
  std::vector<int32_t> cells_;  // per grid cell: the last run drawn there
  std::vector<uint32_t> runOf_, runStarts_, merged_;
  std::vector<std::pair<DrawState, uint32_t>> openRuns_;  // recent states and their last run
};

}  // namespace dk::sdl
