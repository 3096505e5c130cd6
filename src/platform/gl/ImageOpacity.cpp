#include "platform/gl/ImageOpacity.hpp"

#include <algorithm>
#include <vector>

namespace dk::gl {

ImageOpacity MeasureOpacity(const uint8_t* rgba, int w, int h) {
  ImageOpacity out;
  if (!rgba || w <= 0 || h <= 0) return out;
  int cx0 = w, cy0 = h, cx1 = 0, cy1 = 0;
  // The largest opaque rectangle row by row: `run[x]` counts the opaque
  // texels ending at this row in column x, and each row is the floor of a
  // histogram whose largest rectangle a stack of rising bars finds.
  std::vector<int> run(size_t(w) + 1, 0), stack;
  stack.reserve(size_t(w) + 1);
  long best = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = rgba + size_t(y) * size_t(w) * 4;
    for (int x = 0; x < w; ++x) {
      uint8_t a = row[size_t(x) * 4 + 3];
      if (a > 0) {
        cx0 = std::min(cx0, x);
        cx1 = std::max(cx1, x + 1);
        cy0 = std::min(cy0, y);
        cy1 = y + 1;
      }
      run[size_t(x)] = a == 255 ? run[size_t(x)] + 1 : 0;
    }
    stack.clear();
    for (int x = 0; x <= w; ++x) {  // run[w] stays 0 and empties the stack
      while (!stack.empty() && run[size_t(stack.back())] >= run[size_t(x)]) {
        int height = run[size_t(stack.back())];
        stack.pop_back();
        int left = stack.empty() ? 0 : stack.back() + 1;
        long area = long(height) * long(x - left);
        if (area > best) {
          best = area;
          out.opaque = {left, y + 1 - height, x, y + 1};
        }
      }
      stack.push_back(x);
    }
  }
  if (cx1 > cx0) out.content = {cx0, cy0, cx1, cy1};
  return out;
}

}  // namespace dk::gl
