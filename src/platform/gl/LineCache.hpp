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
  // Hands `sink` the chunks of the mesh of `points` in `style` for the line
  // `key` (its renderer): the cached ones when both are as last time.
  void Draw(const void* key, const std::vector<Vec2>& points, const LineStyle& style,
            const Sink& sink);
  // Forgets the lines not drawn since the last call (removed, hidden or gone).
  void EndFrame();
  size_t size() const { return lines_.size(); }

 private:
  struct Line {
    std::vector<Vec2> points;
    LineStyle style;
    LineMesh mesh;
    bool built = false;
    bool used = false;
  };
  std::unordered_map<const void*, Line> lines_;
};

}  // namespace dk::gl
