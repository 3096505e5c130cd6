/*
 * Keeps baked bites as two offscreen pictures, one of their holes and one of their rims. Reset
 * sizes and empties both and records the camera and parent they belong to; Add then paints bites
 * one at a time and widens the pixel boxes they cover; Collect queues quads over those boxes
 * alone. Fits tells whether the pictures still match a target and camera. Inside Add the rims must
 * be painted before the holes, because they are tested against the holes texture while it still
 * lacks the new bite.
 */
#include "platform/gl/MaskLayer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gl/DrawList.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/Passes.hpp"

namespace dk::gl {

namespace {

// Hole texels are 0 or 1: anything between reads as outside.
constexpr float kHoleCutoff = 0.5f;

PixelBox Join(const PixelBox& a, const PixelBox& b) {
  // An empty box adds nothing; without these tests its corners would be stretched into the union.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The comparison is exact, so the slightest movement of the parent counts as moved.
bool Same(const Affine& a, const Affine& b) {
  return a.origin == b.origin && a.ax == b.ax && a.ay == b.ay;
}

// Clears the stencil inside `r` of the bound target.
void ClearStencil(const RenderTarget& t, const ScissorRect& r) {
  // A clear obeys the scissor and the stencil write mask, so both are set first. The scissor test
  // is left off afterwards.
  gl.Enable(GL_SCISSOR_TEST);
  gl.Scissor(t.x + r.x, t.y + r.y, r.w, r.h);
  gl.StencilMask(0xff);
  gl.ClearStencil(0);
  gl.Clear(GL_STENCIL_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);
}

void ClearAll(const Framebuffer& f) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, f.id());
  // A scissor or write mask left over from earlier drawing would make the clear miss pixels or
  // channels.
  gl.Disable(GL_SCISSOR_TEST);
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.StencilMask(0xff);
  gl.ClearColor(0, 0, 0, 0);
  gl.ClearStencil(0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

bool MaskLayer::Reset(const PassContext& ctx, const Affine& parentAt) {
  std::string error;
  if (!holes_.Ensure(ctx.target.w, ctx.target.h, error) ||
      !rims_.Ensure(ctx.target.w, ctx.target.h, error))
    return false;
  ClearAll(holes_);
  ClearAll(rims_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  w_ = ctx.target.w;
  h_ = ctx.target.h;
  map_ = ctx.pixelMap();
  center_ = ctx.viewCenter;
  view_ = ctx.viewSize;
  // Collect measures the parent's later movement from this placement.
  parentAt_ = parentAt;
  holeReach_ = rimReach_ = {};
  return true;
}

bool MaskLayer::Fits(const PassContext& ctx) const {
  // The parent is not compared, since Collect can carry the pixels along with it.
  return ready() && w_ == ctx.target.w && h_ == ctx.target.h && map_ == ctx.pixelMap() &&
         center_ == ctx.viewCenter && view_ == ctx.viewSize;
}

void MaskLayer::Add(Batcher& batcher, const Bite& b) {
  if (!ready()) return;
  const PixelBox taken = VertexReach(b.hole.v, 4, Projection::World, map_);
  PixelBox painted;
  for (const Quad& r : b.rims)
    painted = Join(painted, VertexReach(r.v, 4, Projection::World, map_));
  const PixelBox box = Join(taken, painted);
  // Whole pixels, a pixel wider for filtering, inside the target.
  const int x0 = std::max(0, int(std::floor(box.x0)) - 1),
            y0 = std::max(0, int(std::floor(box.y0)) - 1);
  // A box from 10.3 to 20.6 across gives x0 = 9 and x1 = 22, a clip 13 pixels wide.
  const int x1 = std::min(w_, int(std::ceil(box.x1)) + 1),
            y1 = std::min(h_, int(std::ceil(box.y1)) + 1);
  // A bite wholly off the target leaves before the reaches grow, so they cover only what was
  // painted.
  if (box.empty() || x1 <= x0 || y1 <= y0) return;
  const ScissorRect clip{x0, y0, x1 - x0, y1 - y0};
  rimReach_ = Join(rimReach_, painted);
  holeReach_ = Join(holeReach_, taken);

  const uint32_t opaque = PackColor({1, 1, 1, 1});
  const float w = float(w_), h = float(h_);
  // Corners in target pixels with texture coordinates from 0 to 1, so each pixel reads its own
  // texel of the holes.
  const Vertex whole[4] = {
      {0, 0, 0, 0, opaque}, {w, 0, 1, 0, opaque}, {w, h, 1, 1, opaque}, {0, h, 0, 1, opaque}};
  const DrawState write{b.hole.texture, StencilMode::WriteAdd, b.cutoff, clip};
  const DrawState inside{b.fill.texture, StencilMode::Inside, 0, clip};

  // The rims: what the new hole takes goes, then its rim is drawn where no
  // earlier hole is (its own hole included, where its outline reaches in).
  const RenderTarget rimTarget{rims_.id(), 0, 0, w_, h_};
  batcher.Begin(rimTarget, center_, view_);
  ClearStencil(rimTarget, clip);
  batcher.Quad(write, b.hole.v);
  // The queued stencil quad must go out before the blend function changes, and the fill below
  // before it changes back.
  batcher.Flush();
  // With both factors zero the fill writes transparent black, which erases older rims inside the
  // new hole.
  gl.BlendFunc(GL_ZERO, GL_ZERO);
  batcher.Quad(inside, b.fill.v);
  batcher.Flush();
  gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The stencil still marks the new hole, which must not mask its own rim, so it is emptied before
  // the earlier holes are written.
  ClearStencil(rimTarget, clip);
  const DrawState earlier{holes_.texture(), StencilMode::WriteAdd, kHoleCutoff, clip,
                          Projection::Pixels};
  batcher.Quad(earlier, whole);
  for (const Quad& r : b.rims)
    batcher.Quad(DrawState{r.texture, StencilMode::Outside, 0, clip}, r.v);
  batcher.Flush();

  // The holes: where the mask's sprite passes its cutoff, as the stencil does.
  const RenderTarget holeTarget{holes_.id(), 0, 0, w_, h_};
  batcher.Begin(holeTarget, center_, view_);
  ClearStencil(holeTarget, clip);
  batcher.Quad(write, b.hole.v);
  batcher.Quad(inside, b.fill.v);
  batcher.Flush();
  gl.Disable(GL_STENCIL_TEST);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MaskLayer::Collect(DrawList& list, const Affine& parentNow, const Place& at) const {
  if (!ready()) return;
  // Where the target's pixels it was drawn for lie in the world now.
  const bool still = Same(parentNow, parentAt_);
  const Affine& was = parentAt_;
  // Determinant of the parent's axes at reset. Near zero they cannot be inverted, and a moved
  // layer is then not drawn.
  const float det = was.ax.x * was.ay.y - was.ay.x * was.ax.y;
  if (!still && std::fabs(det) < 1e-12f) return;
  auto place = [&](float px, float py) {
    // Undoes the pixel map: from a target pixel back to the world point it showed at reset.
    Vec2 p{(px - map_.ox) / map_.sx, (py - map_.oy) / map_.sy};
    if (still) return p;
    const float dx = p.x - was.origin.x, dy = p.y - was.origin.y;
    // Solves for the point in the parent's own axes. With origin (1, 0) and axes (2, 0) and (0,
    // 2), world (5, 4) gives local (2, 2); a parent since moved to origin (3, 0) puts it at (7,
    // 4).
    const float lx = (was.ay.y * dx - was.ay.x * dy) / det,
                ly = (was.ax.x * dy - was.ax.y * dx) / det;
    return parentNow.Apply2(lx, ly);
  };
  // A quad over the whole pixels of `b`, each showing its own texel.
  const uint32_t white = PackColor({1, 1, 1, 1});
  const float w = float(w_), h = float(h_);
  auto quad = [&](const PixelBox& b, Vertex(&q)[4]) {
    // Position and texture coordinates both come from these clamped edges, so cropping at the
    // target's border does not shift the picture.
    const float x0 = std::clamp(std::floor(b.x0), 0.0f, w),
                y0 = std::clamp(std::floor(b.y0), 0.0f, h);
    const float x1 = std::clamp(std::ceil(b.x1), 0.0f, w),
                y1 = std::clamp(std::ceil(b.y1), 0.0f, h);
    if (x1 <= x0 || y1 <= y0) return false;
    const Vec2 c0 = place(x0, y0), c1 = place(x1, y0), c2 = place(x1, y1), c3 = place(x0, y1);
    q[0] = {c0.x, c0.y, x0 / w, y0 / h, white};
    q[1] = {c1.x, c1.y, x1 / w, y0 / h, white};
    q[2] = {c2.x, c2.y, x1 / w, y1 / h, white};
    q[3] = {c3.x, c3.y, x0 / w, y1 / h, white};
    return true;
  };
  DrawState st;
  Vertex q[4];
  if (quad(holeReach_, q)) {
    st.texture = holes_.texture();
    st.stencil = StencilMode::WriteAdd;
    st.cutoff = kHoleCutoff;
    list.Begin(st, at.back, 0, at.seq, -1);
    list.Quad(q);
    // The same quad and cutoff as the adding pass, so it takes back exactly the pixels that one
    // marked once the masked range has been drawn.
    st.stencil = StencilMode::WriteRemove;
    list.Begin(st, at.front, 0, at.seq, 1);
    list.Quad(q);
  }
  if (at.rims && quad(rimReach_, q)) {
    st.texture = rims_.texture();
    st.stencil = at.rimStencil;
    st.cutoff = 0;
    list.Begin(st, at.rimOrder, at.rimZ, at.rimSeq);
    list.Quad(q);
  }
}

}  // namespace dk::gl
