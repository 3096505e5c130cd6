// ImageOpacity: what an image's alpha says about where it paints: the box of
// every texel that is not wholly transparent, and the largest rectangle of
// wholly opaque texels. The renderer uses them to leave out drawables that
// something opaque drawn later will cover anyway.
#pragma once

#include <cstdint>

namespace dk::gl {

// Texels from the image's top-left corner, [x0, x1) × [y0, y1).
struct TexelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const TexelBox&) const = default;
};

struct ImageOpacity {
  TexelBox content;  // every texel with alpha above 0
  TexelBox opaque;   // the largest rectangle of texels with alpha 255
};

// Measures tightly packed RGBA pixels (w × h, rows top to bottom).
ImageOpacity MeasureOpacity(const uint8_t* rgba, int w, int h);

}  // namespace dk::gl
