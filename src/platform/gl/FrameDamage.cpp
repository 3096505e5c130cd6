/*
 * Compares two recorded frames command by command and returns the rectangles to redraw. SameShape
 * has to pass first, because the later steps pair commands by index and rely on equal vertex and
 * index counts. Each pair whose data differs gives its old and new bounds to Add, which keeps a
 * list of rectangles that don't touch one another.
 */
#include "platform/gl/FrameDamage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dk::gl {

namespace {

constexpr size_t kMaxRects = 4;

// Rectangles count from the target's own corner, so its x and y are left out.
ScissorRect Whole(const RenderTarget& t) {
  return {0, 0, t.w, t.h};
}

bool SameShape(const FrameRecord& a, const FrameRecord& b) {
  const RenderTarget &ta = a.target, &tb = b.target;
  if (ta.framebuffer != tb.framebuffer || ta.x != tb.x || ta.y != tb.y || ta.w != tb.w ||
      ta.h != tb.h)
    return false;
  if (!(a.viewCenter == b.viewCenter) || !(a.viewSize == b.viewSize) || !(a.clear == b.clear) ||
      a.atlasChanges != b.atlasChanges || a.commands.size() != b.commands.size())
    return false;
  for (size_t i = 0; i < a.commands.size(); ++i) {
    const DrawCommand &x = a.commands[i], &y = b.commands[i];
    if (!(x.state == y.state) || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
      return false;
  }
  return true;
}

// Holds only after SameShape: the lengths come from `a` alone. The offsets may differ between the
// frames, and floats compare as bytes, so 0.0 against -0.0 counts as a change.
bool SameData(const FrameRecord& a, const FrameRecord& b, size_t i) {
  const DrawCommand &x = a.commands[i], &y = b.commands[i];
  return std::memcmp(a.vertices.data() + x.firstVertex, b.vertices.data() + y.firstVertex,
                     x.vertexCount * sizeof(Vertex)) == 0 &&
         std::memcmp(a.indices.data() + x.firstIndex, b.indices.data() + y.firstIndex,
                     x.indexCount * sizeof(uint16_t)) == 0;
}

// The pixels a command can touch: where it said it may paint, a pixel
// wider for filtering, inside its own scissor and the target.
ScissorRect Bounds(const FrameRecord& f, const DrawCommand& c) {
  const PixelBox& b = c.cover.reach;
  if (b.empty()) return {0, 0, 0, 0};
  const float tw = float(f.target.w), th = float(f.target.h);
  // A reach from 10.3 to 20.2 on a target 100 wide becomes 9 to 22: x 9, w 13. Clamping comes
  // before the cast because an infinite bound has no int value.
  float x0 = std::clamp(std::floor(b.x0) - 1, 0.0f, tw),
        y0 = std::clamp(std::floor(b.y0) - 1, 0.0f, th);
  float x1 = std::clamp(std::ceil(b.x1) + 1, 0.0f, tw),
        y1 = std::clamp(std::ceil(b.y1) + 1, 0.0f, th);
  ScissorRect r{int(x0), int(y0), std::max(0, int(x1) - int(x0)), std::max(0, int(y1) - int(y0))};
  // A negative width means no scissor; a width of 0 still clips everything away.
  if (c.state.scissor.w >= 0) {
    const ScissorRect& s = c.state.scissor;
    int ax = std::max(r.x, s.x), ay = std::max(r.y, s.y);
    r.w = std::max(0, std::min(r.x + r.w, s.x + s.w) - ax);
    r.h = std::max(0, std::min(r.y + r.h, s.y + s.h) - ay);
    r.x = ax;
    r.y = ay;
  }
  return r;
}

bool Empty(const ScissorRect& r) {
  return r.w <= 0 || r.h <= 0;
}

ScissorRect Union(const ScissorRect& a, const ScissorRect& b) {
  // An empty rectangle must not count, or its 0, 0 corner would stretch the result.
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Shared edges count: x 0 to 10 touches x 10 to 15.
bool Touch(const ScissorRect& a, const ScissorRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Adds `r`, merging it with every rectangle it touches.
void Add(std::vector<ScissorRect>& rects, ScissorRect r) {
  if (Empty(r)) return;
  // The scan restarts after each merge, since the grown `r` may now reach a rectangle already
  // passed over. Each merge removes one, so it ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      if (!Touch(rects[i], r)) continue;
      r = Union(rects[i], r);
      rects.erase(rects.begin() + long(i));
      merged = true;
      break;
    }
  }
  rects.push_back(r);
}

}  // namespace

std::vector<ScissorRect> FrameDamage(const FrameRecord& before, const FrameRecord& now) {
  if (!SameShape(before, now)) return {Whole(now.target)};
  std::vector<ScissorRect> rects;
  for (size_t i = 0; i < now.commands.size(); ++i) {
    if (SameData(before, now, i)) continue;
    // One box spans both places: a move from x 0..10 to 90..100 also redraws what lies between.
    Add(rects, Union(Bounds(before, before.commands[i]), Bounds(now, now.commands[i])));
  }
  if (rects.size() > kMaxRects) {
    ScissorRect all{0, 0, 0, 0};
    for (const ScissorRect& r : rects) all = Union(all, r);
    rects = {all};
  }
  return rects;
}

}  // namespace dk::gl
