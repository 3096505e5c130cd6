// Letterbox: where the 2:3 portrait game area sits in a drawable of any
// shape, for every shell (a desktop window, a browser canvas).
#pragma once

namespace dk::gl {

// The largest 2:3 (portrait) rectangle centred in a drawable of w × h pixels.
// x, y are from the top-left, as pointer positions come.
struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;
};
Letterbox FitPortrait(int drawableW, int drawableH);

}  // namespace dk::gl
