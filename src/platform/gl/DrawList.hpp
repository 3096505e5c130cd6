// DrawList: the frame's drawables as sortable items with their geometry, so
// that the sort decides the order and the batcher only sees runs of state.
// After the sort, an item moves up to join the last run of its state when
// nothing it overlaps is drawn in between: no pixel sees another order, and
// sprites at mixed depths batch like flat ones. Before that, what opaque
// items in front cover wholly can be left out. The last frame is kept, so a
// frame that repeats it keeps its order without sorting again.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gl/Batcher.hpp"
#include "platform/gl/Coverage.hpp"

namespace dk::gl {

struct DrawItem {
  int64_t key = 0;   // primary order (a sorting order, or a canvas/element pair)
  int phase = 0;     // within one key: masks that start (-1), drawables (0), masks that end (1)
  float z = 0;       // depth: larger is farther, drawn first
  uint64_t seq = 0;  // last tie-break: creation or hierarchy order
  uint32_t sortTexture = 0;  // groups by state as this texture (0: its own)
  DrawState state;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  // Target pixels: where it may paint (its vertices' bounds unless told
  // better) and where it surely paints opaque pixels (empty: nowhere sure).
  PixelBox reach{INFINITY, INFINITY, -INFINITY, -INFINITY}, opaque;
  bool operator==(const DrawItem&) const = default;
};

class DrawList {
 public:
  // Starts a new frame whose world units map to target pixels through
  // `world`; the last frame is kept to compare with.
  void Clear(const PixelMap& world);
  // Starts an item; geometry added next belongs to it.
  void Begin(const DrawState& s, int64_t key, float z, uint64_t seq, int phase = 0);
  void Quad(const Vertex (&v)[4]);
  // Triangles whose indices count from the first of these vertices.
  void Mesh(const Vertex* v, int nv, const uint16_t* idx, int ni);
  // After its geometry: where the current item may paint (tighter than its
  // vertices) and where it surely paints opaque.
  void SetCover(const PixelBox& reach, const PixelBox& opaque);
  // The current item sorts as if drawn with `texture` (a picture standing
  // for drawables of that texture).
  void SortAs(uint32_t texture);
  // World order: key, phase, then farther first; equal places group by state
  // (fewer batches) when `groupByState`, else keep `seq` order; items equal
  // in all of these keep the order they were added in.
  void Sort(bool groupByState);
  // Front to back through the sorted items: leaves out each
  // one that paints only where `mask` says something later covers (or off
  // the target), and adds the opaque pixels of each one kept. Mask passes
  // always stay. Returns how many it left out.
  int Cull(CoverageMask& mask);
  // Joins runs of one state where no overlap forbids it (after Sort/Cull).
  void MergeRuns();
  // True when this frame's items and geometry are the last frame's, bit for
  // bit: its sorted, culled and merged order would be the same too.
  bool RepeatsLast() const;
  // Takes the last frame's final order (only when RepeatsLast).
  void ReuseLastOrder() { order_ = lastOrder_; }
  // Hands the sorted items to the batcher; trailing mask passes are left out,
  // so nothing drawn after this list may test the stencil.
  void Emit(Batcher& b) const;
  size_t size() const { return items_.size(); }
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  PixelMap world_;
  std::vector<DrawItem> items_, lastItems_;
  std::vector<uint32_t> order_, lastOrder_;
  struct SortKey {
    uint64_t key, place, seq;
    uint32_t texture, index;
  };
  std::vector<SortKey> keys_;
  std::vector<Vertex> verts_, lastVerts_;
  std::vector<uint16_t> indices_, lastIndices_;
  // MergeRuns' scratch, kept between frames.
  std::vector<int32_t> cells_;  // per grid cell: the last run drawn there
  std::vector<uint32_t> runOf_, runStarts_, merged_;
  std::vector<std::pair<DrawState, uint32_t>> openRuns_;  // recent states and their last run
};

}  // namespace dk::gl
