#include "platform/gl/Letterbox.hpp"

namespace dk::gl {

Letterbox FitPortrait(int dw, int dh) {
  Letterbox b;
  if (dw <= 0 || dh <= 0) return b;
  // Width-limited or height-limited, whichever keeps the whole 2:3 area visible.
  if (dw * 3 <= dh * 2) {
    b.w = dw;
    b.h = dw * 3 / 2;
  } else {
    b.h = dh;
    b.w = dh * 2 / 3;
  }
  b.x = (dw - b.w) / 2;
  b.y = (dh - b.h) / 2;
  return b;
}

}  // namespace dk::gl
