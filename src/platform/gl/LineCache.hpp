// LineCache: the mesh of each line renderer as it was last drawn, built again
// only when the line's world points or style changed. A piped stroke stops
// changing when the finger lifts, and a cake collects many of them; building
// each one's strip every frame would cost more than drawing it. A line that
// only grew since (a stroke being piped) gets just its new end made.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gl/LineMesh.hpp"

namespace dk::gl {

class LineCache {
 public:
  using Sink = LineMesh::Sink;
  // A line's mesh and how it came to be this frame.
  struct Entry {
    LineMesh mesh;
    uint64_t build = 0;  // names the mesh's making: a new one on every whole build
    int rebuilds = 0;    // frames in a row it was made whole (2 or more: it is moving)
    int still = 0;       // frames in a row its points and style stayed the same
    bool grew = false;   // this frame, by points added at its end
  };
  // The mesh of `points` in `style` for the line `key` (its renderer): the
  // cached one when both are as last time, grown when only points were added.
  const Entry& Update(const void* key, const std::vector<Vec2>& points, const LineStyle& style);
  // Update, then hands `sink` the mesh's chunks.
  void Draw(const void* key, const std::vector<Vec2>& points, const LineStyle& style,
            const Sink& sink);
  // Forgets the lines not drawn since the last call (removed, hidden or gone).
  void EndFrame();
  size_t size() const { return lines_.size(); }

 private:
  struct Line : Entry {
    std::vector<Vec2> points;
    LineStyle style;
    bool used = false;
  };
  std::unordered_map<const void*, Line> lines_;
  uint64_t builds_ = 0;
};

}  // namespace dk::gl
