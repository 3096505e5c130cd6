// The scene pass: sprite renderers, toolkit sprites, sprite masks, line
// renderers and particle emitters, each from its component list.
#include <algorithm>
#include <cmath>

#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/Particles.hpp"
#include "platform/sdl/Passes.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::sdl {

namespace {

// A mask interaction maps straight to a stencil mode, and a value outside the enum's cases ends at
// Off, so the item draws unmasked.
StencilMode StencilFor(MaskInteraction m) {
  switch (m) {
    case MaskInteraction::VisibleInsideMask:
      return StencilMode::Inside;
    case MaskInteraction::VisibleOutsideMask:
      return StencilMode::Outside;
    case MaskInteraction::None:
      break;
  }
  return StencilMode::Off;
}

// A wanted size counts only when both sides are positive. {2, 0} falls back to the sprite's whole
// worldSize, not to a width of 2 with a natural height.
Vec2 SizeOf(const SpriteInfo& s, Vec2 wanted) {
  return (wanted.x > 0 && wanted.y > 0) ? wanted : s.worldSize;
}

void AddSprite(PassContext& ctx, DrawList& list, ObjectRef o, const std::string& name, Vec2 size,
               Color color, int order, StencilMode stencil, bool flipX, bool flipY) {
  // The empty name and zero alpha are turned away before Begin, so an invisible sprite opens no
  // item in the list.
  if (name.empty() || color.a <= 0) return;
  const SpriteInfo& s = ctx.sprites.Get(name);
  const Affine& m = ctx.transforms.Get(o);
  DrawState st;
  st.texture = s.region.texture;
  st.stencil = stencil;
  list.Begin(st, order, m.origin.z, ctx.transforms.Order(o));
  Vertex v[4];
  SpriteQuad(m, SizeOf(s, size), s.region, PackColor(color), flipX, flipY, v);
  list.Quad(v);
}

void AddMask(PassContext& ctx, DrawList& list, const SpriteMask& mask, ObjectRef o) {
  const SpriteInfo& s = mask.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(mask.sprite);
  Vec2 size = SizeOf(s, mask.size);  // a mask without a sprite is a 1 × 1 square
  const Affine& m = ctx.transforms.Get(o);
  Vertex v[4];
  SpriteQuad(m, size, s.region, PackColor({1, 1, 1, 1}), false, false, v);
  // Masks apply to the sorting orders of their range, every order by default.
  int back = mask.customRange ? mask.backSortingOrder : -32768;
  // The default range -32768 to 32767 is that of a signed 16-bit integer, so a mask without a
  // custom range spans every order within it.
  int front = mask.customRange ? mask.frontSortingOrder : 32767;
  // A reversed range would put the removal ahead of the addition, so such a mask adds nothing.
  if (front < back) return;
  // The same quad goes in twice: WriteAdd at the back order and WriteRemove at the front order.
  // Items whose orders lie between the two are the ones the mask is meant for, so both entries
  // must keep the same shape, texture and cutoff.
  DrawState st;
  st.texture = s.region.texture;
  st.cutoff = mask.alphaCutoff;
  st.stencil = StencilMode::WriteAdd;
  list.Begin(st, back, 0, ctx.transforms.Order(o), -1);
  list.Quad(v);
  st.stencil = StencilMode::WriteRemove;
  list.Begin(st, front, 0, ctx.transforms.Order(o), 1);
  list.Quad(v);
}

void AddLine(PassContext& ctx, DrawList& list, const LineRenderer& line, ObjectRef o) {
  constexpr size_t kMaxPoints = 16000;  // one item must fit a 16-bit batch
  // Each point becomes two vertices, so 16000 points give 32000, which 16-bit indices can reach.
  // Points past the cap are dropped from the end of the line.
  size_t n = std::min(line.points.size(), kMaxPoints);
  if (n < 2 || line.color.a <= 0) return;
  const Affine& m = ctx.transforms.Get(o);
  std::vector<Vec2> p(n);
  for (size_t i = 0; i < n; ++i) {
    Vec3 q = line.points[i];
    // Only the points go through the object's transform. The widths further down are used as they
    // stand, so scaling the object does not thicken its line.
    p[i] = line.useWorldSpace ? q.xy() : m.Apply(q).xy();
  }
  // Running length from the first point: points at x = 0, 3 and 4 give 0, 3 and 4. Divided by the
  // total, it drives both the taper and the texture, so uneven spacing of the points does not
  // stretch either.
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) {
    Vec2 d = p[i] - p[i - 1];
    along[i] = along[i - 1] + std::sqrt(d.x * d.x + d.y * d.y);
  }
  float total = along[n - 1];
  // All points in one place give a total of 0, which the division by total below could not take.
  if (total <= 0) return;
  const SpriteInfo& s = line.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(line.sprite);
  const AtlasRegion& r = s.region;
  uint32_t rgba = PackColor(line.color);
  // Direction of each segment (a repeated point keeps the one before).
  std::vector<Vec2> seg(n - 1);
  // A line that opens with repeated points has no earlier direction to keep, so it starts along
  // +x.
  Vec2 lastDir{1, 0};
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 d = p[i + 1] - p[i];
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    seg[i] = lastDir = len > 1e-6f ? d * (1 / len) : lastDir;
  }
  std::vector<Vertex> v(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // An end point has one neighbouring segment and uses it as both in and out, so its edge is cut
    // square. For n = 3 the segments are 0,0 then 0,1 then 1,1.
    Vec2 in = seg[i > 0 ? i - 1 : 0], out = seg[i + 1 < n ? i : n - 2];
    Vec2 t = in + out;
    float len = std::sqrt(t.x * t.x + t.y * t.y);
    // A line that doubles straight back makes in and out cancel, and the sum has no direction, so
    // the incoming one is kept.
    t = len > 1e-6f ? t * (1 / len) : in;
    // Mitred joints keep the strip's width round corners (capped for sharp turns).
    float miter = 1 / std::max(0.5f, t.x * in.x + t.y * in.y);
    float at = along[i] / total;
    // Widths 2 to 4 at the halfway point give 0.5 * (2 + 2 * 0.5) = 1.5 to each side, before the
    // mitre.
    float half = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * at) * miter;
    Vec2 nrm{-t.y * half, t.x * half};
    float u = r.u0 + (r.u1 - r.u0) * at;
    v[2 * i] = {p[i].x + nrm.x, p[i].y + nrm.y, u, r.v0, rgba};
    v[2 * i + 1] = {p[i].x - nrm.x, p[i].y - nrm.y, u, r.v1, rgba};
  }
  std::vector<uint16_t> idx;
  idx.reserve((n - 1) * 6);
  for (size_t i = 0; i + 1 < n; ++i) {
    auto k = uint16_t(2 * i);
    // Even vertices lie on the left of the line's direction and odd ones on the right. Segment 0
    // makes the triangles 0,1,3 and 0,3,2, and the next segment reuses vertices 2 and 3, so joints
    // have no gap.
    for (uint16_t j : {k, uint16_t(k + 1), uint16_t(k + 3), k, uint16_t(k + 3), uint16_t(k + 2)})
      idx.push_back(j);
  }
  DrawState st;
  st.texture = r.texture;
  st.stencil = StencilFor(line.maskInteraction);
  // World-space points ignore the object's position, so their depth comes from the first point
  // instead.
  float z = line.useWorldSpace ? line.points[0].z : m.origin.z;
  list.Begin(st, line.sortingOrder, z, ctx.transforms.Order(o));
  list.Mesh(v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void AddParticles(PassContext& ctx, DrawList& list, const ParticleEmitter& e, ObjectRef o) {
  if (!e.IsPlaying()) return;
  const Affine& m = ctx.transforms.Get(o);
  const SpriteInfo& soft = ctx.sprites.Spark();
  const SpriteInfo& flat = ctx.sprites.White();
  DrawState st;
  st.texture = soft.region.texture;  // both shapes live on the first page
  list.Begin(st, e.sortingOrder, m.origin.z, ctx.transforms.Order(o));
  // The seed depends only on the object's index and its count of plays: collecting again during
  // one play gives the same seed, while a replay or another emitter gets a different one.
  uint32_t seed = o.index() * 7919u + uint32_t(e.timesPlayed());
  ForEachSpark(e, m.origin.xy(), seed, [&](const Spark& s) {
    Affine a;
    a.origin = {s.position.x, s.position.y, 0};
    float c = std::cos(s.angle), sn = std::sin(s.angle);
    a.ax = {c, sn, 0};
    // ax and ay are the unit axes turned by the spark's angle, so the quad spins round its own
    // centre and the emitter's rotation and scale play no part.
    a.ay = {-sn, c, 0};
    const AtlasRegion& r = s.shape == SparkShape::Soft ? soft.region : flat.region;
    // Other shapes than Soft are flattened to 0.6 of their width: size 10 gives a 10 × 6 quad.
    Vec2 size = s.shape == SparkShape::Soft ? Vec2{s.size, s.size} : Vec2{s.size, s.size * 0.6f};
    Vertex v[4];
    SpriteQuad(a, size, r, PackColor(s.color), false, false, v);
    list.Quad(v);
  });
}

}  // namespace

void SpriteQuad(const Affine& m, Vec2 size, const AtlasRegion& r, uint32_t rgba, bool flipX,
                bool flipY, Vertex (&out)[4], float fill) {
  float hx = size.x / 2, hy = size.y / 2;
  // A partial fill trims the quad from its right edge and cuts u by the same share, so the picture
  // is cropped, not squeezed. Width 4 at fill 0.25 runs from x = -2 to -1 and shows a quarter of
  // the region.
  float x1 = -hx + size.x * fill;
  float u0 = r.u0, u1 = r.u0 + (r.u1 - r.u0) * fill;
  // Flipping swaps texture coordinates after the crop and leaves the corners alone, so a flipped,
  // part-filled quad still grows from the left.
  if (flipX) std::swap(u0, u1);
  float vTop = r.v0, vBottom = r.v1;
  if (flipY) std::swap(vTop, vBottom);
  Vec2 bl = m.Apply2(-hx, -hy), br = m.Apply2(x1, -hy), tr = m.Apply2(x1, hy),
       tl = m.Apply2(-hx, hy);
  // Corners go bottom left, bottom right, top right, top left, and v0 belongs to the top edge.
  out[0] = {bl.x, bl.y, u0, vBottom, rgba};
  out[1] = {br.x, br.y, u1, vBottom, rgba};
  out[2] = {tr.x, tr.y, u1, vTop, rgba};
  out[3] = {tl.x, tl.y, u0, vTop, rgba};
}

void CollectWorld(PassContext& ctx, DrawList& list) {
  ForEachLive<SpriteRenderer>(ctx, [&](SpriteRenderer& r, ObjectRef o) {
    AddSprite(ctx, list, o, r.sprite, r.size, r.color, r.sortingOrder,
              StencilFor(r.maskInteraction), r.flipX, r.flipY);
  });
  ForEachLive<ToolkitSprite>(ctx, [&](ToolkitSprite& t, ObjectRef o) {
    if (t.spriteName.empty()) return;
    AddSprite(ctx, list, o, t.FullName(), t.size, t.color, t.sortingOrder, StencilMode::Off, false,
              false);
  });
  ForEachLive<SpriteMask>(ctx, [&](SpriteMask& m, ObjectRef o) { AddMask(ctx, list, m, o); });
  ForEachLive<LineRenderer>(ctx, [&](LineRenderer& l, ObjectRef o) { AddLine(ctx, list, l, o); });
  ForEachLive<ParticleEmitter>(
      ctx, [&](ParticleEmitter& e, ObjectRef o) { AddParticles(ctx, list, e, o); });
}

}  // namespace dk::sdl
