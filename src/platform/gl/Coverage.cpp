/*
 * Keeps one bit per pixel, 64 to a word, each row starting on a new word. Span turns a float box
 * into pixel ranges for both Covers and Add; Covers widens its box by kSlack and Add narrows its
 * own, so a doubtful edge pixel counts as uncovered.
 */
#include "platform/gl/Coverage.hpp"

#include <algorithm>
#include <cmath>

namespace dk::gl {

namespace {
// Far more than the rasteriser's sub-pixel snapping moves an edge.
constexpr float kSlack = 1.0f / 64;

uint64_t BitsFrom(int first) {
  return ~uint64_t(0) << (first & 63);
}
uint64_t BitsTo(int last) {
  return ~uint64_t(0) >> (63 - (last & 63));
}
}  // namespace

void CoverageMask::Reset(int w, int h) {
  w_ = std::max(w, 0);
  h_ = std::max(h, 0);
  words_ = (w_ + 63) / 64;
  bits_.assign(size_t(words_) * size_t(h_), 0);
}

// Pixel i has its centre at i + 0.5, so without slack 1 to 3 gives pixels 1 and 2. Clamping
// happens in floats, before the casts, because huge values would not fit an int.
bool CoverageMask::Span(float lo, float hi, float slack, int size, int& first, int& last) {
  if (!(lo <= hi)) return false;  // also refuses NaN
  float a = std::ceil(lo - 0.5f - slack), b = std::floor(hi - 0.5f + slack);
  a = std::max(a, 0.0f);
  b = std::min(b, float(size - 1));
  if (!(a <= b)) return false;
  first = int(a);
  last = int(b);
  return true;
}

bool CoverageMask::Covers(const PixelBox& reach) const {
  int x0, x1, y0, y1;
  if (!Span(reach.x0, reach.x1, kSlack, w_, x0, x1) ||
      !Span(reach.y0, reach.y1, kSlack, h_, y0, y1))
    return true;
  const int w0 = x0 >> 6, w1 = x1 >> 6;
  for (int y = y0; y <= y1; ++y) {
    const uint64_t* row = bits_.data() + size_t(y) * size_t(words_);
    for (int k = w0; k <= w1; ++k) {
      // Columns 60 to 70 need bits 60 to 63 of word 0 and 0 to 6 of word 1.
      uint64_t need = ~uint64_t(0);
      if (k == w0) need &= BitsFrom(x0);
      if (k == w1) need &= BitsTo(x1);
      if ((row[k] & need) != need) return false;
    }
  }
  return true;
}

void CoverageMask::Add(const PixelBox& opaque) {
  int x0, x1, y0, y1;
  if (!Span(opaque.x0, opaque.x1, -kSlack, w_, x0, x1) ||
      !Span(opaque.y0, opaque.y1, -kSlack, h_, y0, y1))
    return;
  const int w0 = x0 >> 6, w1 = x1 >> 6;
  for (int y = y0; y <= y1; ++y) {
    uint64_t* row = bits_.data() + size_t(y) * size_t(words_);
    for (int k = w0; k <= w1; ++k) {
      uint64_t add = ~uint64_t(0);
      if (k == w0) add &= BitsFrom(x0);
      if (k == w1) add &= BitsTo(x1);
      row[k] |= add;
    }
  }
}

}  // namespace dk::gl
