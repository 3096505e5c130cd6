// The scene pass: sprite renderers, toolkit sprites, sprite masks, line
// renderers and particle emitters, each from its component list.
#include <algorithm>
#include <cmath>

#include "platform/gl/LineMesh.hpp"
#include "platform/gl/Particles.hpp"
#include "platform/gl/Passes.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::gl {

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

namespace {

void AddSprite(PassContext& ctx, DrawList& list, ObjectRef o, const std::string& name, Vec2 size,
               Color color, int order, StencilMode stencil, bool flipX, bool flipY) {
  if (name.empty() || color.a <= 0) return;
  const SpriteInfo& s = ctx.sprites.Get(name);
  const Affine& m = ctx.transforms.Get(o);
  DrawState st;
  st.texture = s.region.texture;
  st.stencil = stencil;
  list.Begin(st, order, m.origin.z, ctx.transforms.Order(o));
  Vertex v[4];
  const uint32_t rgba = PackColor(color);
  SpriteQuad(m, SizeOf(s, size), s.region, rgba, flipX, flipY, v);
  list.Quad(v);
  CoverSprite(ctx, list, m, SizeOf(s, size), s.region, rgba, flipX, flipY,
              stencil == StencilMode::Off);
}

void AddMask(PassContext& ctx, DrawList& list, const SpriteMask& mask, ObjectRef o) {
  const SpriteInfo& s = mask.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(mask.sprite);
  Vec2 size = SizeOf(s, mask.size);  // a mask without a sprite is a 1 × 1 square
  const Affine& m = ctx.transforms.Get(o);
  Vertex v[4];
  SpriteQuad(m, size, s.region, PackColor({1, 1, 1, 1}), false, false, v);
  // Masks apply to the sorting orders of their range, every order by default.
  int back = mask.customRange ? mask.backSortingOrder : -32768;
  int front = mask.customRange ? mask.frontSortingOrder : 32767;
  if (front < back) return;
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

// How far (target pixels) a line's edges may move where its mesh skips
// vertex pairs: a tenth of a pixel moves no edge a child could see.
constexpr float kLineTolerancePx = 0.1f;

// Hands the line to the frame's layers, which place it in the list.
void AddLine(PassContext& ctx, const LineRenderer& line, ObjectRef o) {
  if (line.points.empty() || line.color.a <= 0) return;
  const Affine& m = ctx.transforms.Get(o);
  static thread_local std::vector<Vec2> p;
  p.resize(line.points.size());
  for (size_t i = 0; i < p.size(); ++i) {
    Vec3 q = line.points[i];
    p[i] = line.useWorldSpace ? q.xy() : m.Apply(q).xy();
  }
  const SpriteInfo& s = line.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(line.sprite);
  const AtlasRegion& r = s.region;
  LineStyle style;
  style.startWidth = line.startWidth;
  style.endWidth = line.endWidth;
  style.rgba = PackColor(line.color);
  style.u = 0.5f * (r.u0 + r.u1);
  style.v0 = r.v0;
  style.v1 = r.v1;
  style.tolerance = kLineTolerancePx / ctx.pixelsPerUnit();
  LineLayers::Stroke stroke;
  stroke.line = &ctx.lines.Update(&line, p, style);
  stroke.state.texture = r.texture;
  stroke.state.stencil = StencilFor(line.maskInteraction);
  stroke.order = line.sortingOrder;
  stroke.z = line.useWorldSpace ? line.points[0].z : m.origin.z;
  stroke.seq = ctx.transforms.Order(o);
  stroke.opaque = (style.rgba >> 24) == 255;
  ctx.layers.Add(stroke);
}

void AddParticles(PassContext& ctx, DrawList& list, const ParticleEmitter& e, ObjectRef o) {
  if (!e.IsPlaying()) return;
  const Affine& m = ctx.transforms.Get(o);
  const SpriteInfo& soft = ctx.sprites.Spark();
  const SpriteInfo& flat = ctx.sprites.White();
  DrawState st;
  st.texture = soft.region.texture;  // both shapes live on the first page
  list.Begin(st, e.sortingOrder, m.origin.z, ctx.transforms.Order(o));
  uint32_t seed = o.index() * 7919u + uint32_t(e.timesPlayed());
  ForEachSpark(e, m.origin.xy(), seed, [&](const Spark& s) {
    Affine a;
    a.origin = {s.position.x, s.position.y, 0};
    float c = std::cos(s.angle), sn = std::sin(s.angle);
    a.ax = {c, sn, 0};
    a.ay = {-sn, c, 0};
    const AtlasRegion& r = s.shape == SparkShape::Soft ? soft.region : flat.region;
    Vec2 size = s.shape == SparkShape::Soft ? Vec2{s.size, s.size} : Vec2{s.size, s.size * 0.6f};
    Vertex v[4];
    SpriteQuad(a, size, r, PackColor(s.color), false, false, v);
    list.Quad(v);
  });
}

}  // namespace

void SpriteQuad(const Affine& m, Vec2 size, const AtlasRegion& r, uint32_t rgba, bool flipX,
                bool flipY, Vertex (&out)[4], float fill, bool fillFromRight) {
  float hx = size.x / 2, hy = size.y / 2;
  float x0 = -hx, x1 = -hx + size.x * fill;
  float u0 = r.u0, u1 = r.u0 + (r.u1 - r.u0) * fill;
  if (fillFromRight) {
    x0 = hx - size.x * fill;
    x1 = hx;
    u0 = r.u1 - (r.u1 - r.u0) * fill;
    u1 = r.u1;
  }
  if (flipX) std::swap(u0, u1);
  float vTop = r.v0, vBottom = r.v1;
  if (flipY) std::swap(vTop, vBottom);
  Vec2 bl = m.Apply2(x0, -hy), br = m.Apply2(x1, -hy), tr = m.Apply2(x1, hy), tl = m.Apply2(x0, hy);
  out[0] = {bl.x, bl.y, u0, vBottom, rgba};
  out[1] = {br.x, br.y, u1, vBottom, rgba};
  out[2] = {tr.x, tr.y, u1, vTop, rgba};
  out[3] = {tl.x, tl.y, u0, vTop, rgba};
}

void CoverSprite(const PassContext& ctx, DrawList& list, const Affine& m, Vec2 size,
                 const AtlasRegion& r, uint32_t rgba, bool flipX, bool flipY, bool mayOcclude,
                 float fill, bool fillFromRight) {
  // The vertices' bounds will do for the rarer cuts.
  if (r.w <= 0 || r.h <= 0 || ((flipX || fillFromRight) && fill < 1)) return;
  const PixelMap px = ctx.pixelMap();
  // A texel box (grown or shrunk by `margin` texels) in target pixels.
  auto toPixels = [&](const TexelBox& t, int margin) {
    float x0 = float(std::max(t.x0 - margin, 0)), x1 = float(std::min(t.x1 + margin, r.w));
    float y0 = float(std::max(t.y0 - margin, 0)), y1 = float(std::min(t.y1 + margin, r.h));
    x1 = std::min(x1, float(r.w) * fill);
    PixelBox b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    if (!(x1 > x0 && y1 > y0)) return PixelBox{};
    for (float tx : {x0, x1})
      for (float ty : {y0, y1}) {
        float lx = size.x * (tx / float(r.w) - 0.5f), ly = size.y * (0.5f - ty / float(r.h));
        Vec2 w = m.Apply2(flipX ? -lx : lx, flipY ? -ly : ly);
        float x = w.x * px.sx + px.ox, y = w.y * px.sy + px.oy;
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
      }
    return b;
  };
  // Filtering reads a texel either side of a sample: a texel more each way
  // for where the image reaches, a texel less for where it is surely opaque.
  PixelBox reach = toPixels(r.opacity.content, 1), opaque;
  const bool upright = m.ax.y == 0 && m.ay.x == 0;
  if (mayOcclude && upright && (rgba >> 24) == 255 && !r.opacity.opaque.empty())
    opaque = toPixels(r.opacity.opaque, -1);
  list.SetCover(reach, opaque);
}

void CollectWorld(PassContext& ctx, DrawList& list) {
  // What a layer already holds is passed over before anything is looked up.
  BakedMasks* baked = ctx.baked;
  auto inLayer = [baked](const std::vector<Component*>& comps) {
    const std::vector<const Component*>* at = baked ? &baked->Skipped(comps) : nullptr;
    return [baked, at](size_t i, const Component* c) {
      return baked && ((i < at->size() && (*at)[i] == c) || baked->Baked(c->gameObject()));
    };
  };
  ForEachLive<SpriteRenderer>(
      ctx,
      [&](SpriteRenderer& r, ObjectRef o) {
        AddSprite(ctx, list, o, r.sprite, r.size, r.color, r.sortingOrder,
                  StencilFor(r.maskInteraction), r.flipX, r.flipY);
      },
      inLayer(ctx.world.ComponentsOf(TypeOf<SpriteRenderer>())));
  ForEachLive<ToolkitSprite>(ctx, [&](ToolkitSprite& t, ObjectRef o) {
    if (t.spriteName.empty()) return;
    AddSprite(ctx, list, o, t.FullName(), t.size, t.color, t.sortingOrder,
              StencilFor(t.maskInteraction), false, false);
  });
  ForEachLive<SpriteMask>(
      ctx, [&](SpriteMask& m, ObjectRef o) { AddMask(ctx, list, m, o); },
      inLayer(ctx.world.ComponentsOf(TypeOf<SpriteMask>())));
  if (baked) baked->Collect(ctx, list);
  ForEachLive<LineRenderer>(ctx, [&](LineRenderer& l, ObjectRef o) { AddLine(ctx, l, o); });
  ForEachLive<ParticleEmitter>(
      ctx, [&](ParticleEmitter& e, ObjectRef o) { AddParticles(ctx, list, e, o); });
  // Last: whether lines can be kept as pictures depends on what else sorts among them.
  ctx.layers.Emit(list);
}

}  // namespace dk::gl
