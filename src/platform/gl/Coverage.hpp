// Coverage: the target pixels that something opaque drawn later in the frame
// is certain to paint over. Walking a frame front to back, a drawable whose
// reach lies wholly under covered pixels (or off the target) changes nothing
// a child sees and is left out, which spares the rasteriser the overdraw of
// crowded scenes.
#pragma once

#include <cstdint>
#include <vector>

namespace dk::gl {

// A box in target pixels, bottom-left origin; empty when x1 < x0 or y1 < y0.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool empty() const { return !(x1 >= x0 && y1 >= y0); }
  bool operator==(const PixelBox&) const = default;
};

// World units to target pixels: p * scale + offset.
struct PixelMap {
  float sx = 1, sy = 1, ox = 0, oy = 0;
  bool operator==(const PixelMap&) const = default;
};

// Where a drawable may paint and where it surely paints opaque pixels.
struct Cover {
  PixelBox reach{-1e30f, -1e30f, 1e30f, 1e30f};  // unknown: everywhere
  PixelBox opaque;
};

class CoverageMask {
 public:
  // Nothing covered, on a target of w × h pixels.
  void Reset(int w, int h);
  // True when no pixel whose centre may lie in `reach` is left uncovered
  // (a reach wholly off the target, or empty, is covered).
  bool Covers(const PixelBox& reach) const;
  // Every pixel whose centre surely lies in `opaque` becomes covered.
  void Add(const PixelBox& opaque);

 private:
  // The pixel columns or rows whose centres lie in [lo, hi], grown (or,
  // with a negative `slack`, shrunk) by |slack| pixels; false when none.
  static bool Span(float lo, float hi, float slack, int size, int& first, int& last);
  int w_ = 0, h_ = 0, words_ = 0;  // words_: 64-pixel words per row
  std::vector<uint64_t> bits_;
};

}  // namespace dk::gl
