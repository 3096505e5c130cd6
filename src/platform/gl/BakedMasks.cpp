#include "platform/gl/BakedMasks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gl/DrawList.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/Passes.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::gl {

namespace {

// Hole texels are 0 or 1: anything between reads as outside.
constexpr float kHoleCutoff = 0.5f;
// Bites of each layer looked at again per frame when nothing was added or went.
constexpr size_t kSpotChecks = 64;

Vec2 SizeOf(const SpriteInfo& s, Vec2 wanted) {
  return (wanted.x > 0 && wanted.y > 0) ? wanted : s.worldSize;
}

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

// The sorting orders a mask applies to, as the scene pass reads them.
void RangeOf(const SpriteMask& m, int& back, int& front) {
  back = m.customRange ? m.backSortingOrder : -32768;
  front = m.customRange ? m.frontSortingOrder : 32767;
}

PixelBox Join(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Same(const Affine& a, const Affine& b) {
  return a.origin == b.origin && a.ax == b.ax && a.ay == b.ay;
}

// Clears the stencil inside `r` of the bound target.
void ClearStencil(const RenderTarget& t, const ScissorRect& r) {
  gl.Enable(GL_SCISSOR_TEST);
  gl.Scissor(t.x + r.x, t.y + r.y, r.w, r.h);
  gl.StencilMask(0xff);
  gl.ClearStencil(0);
  gl.Clear(GL_STENCIL_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);
}

void ClearAll(const Framebuffer& f) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, f.id());
  gl.Disable(GL_SCISSOR_TEST);
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.StencilMask(0xff);
  gl.ClearColor(0, 0, 0, 0);
  gl.ClearStencil(0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

template <class P>
void Snap(P& p, ObjectRef ref, const SceneObject& o) {
  p.ref = ref;
  p.parent = o.parent;
  p.position = o.localPosition;
  p.scale = o.localScale;
  p.rotation = o.localRotation();
}

// Still where it was snapped, shown, and not going.
template <class P>
bool Still(const World& w, const P& p) {
  const SceneObject* o = w.Resolve(p.ref);
  if (!o || !o->ActiveInHierarchy() || o->DestroyingInHierarchy() || !(o->parent == p.parent))
    return false;
  const Quat& q = o->localRotation();
  return o->localPosition == p.position && o->localScale == p.scale && q.x == p.rotation.x &&
         q.y == p.rotation.y && q.z == p.rotation.z && q.w == p.rotation.w;
}

}  // namespace

struct BakedMasks::Layer {
  ObjectRef parent;
  int back = 0, front = 0;  // the range its masks apply to
  // The rims' place in the scene, from the first bite that has one.
  bool haveRims = false;
  int rimOrder = 0;
  StencilMode rimStencil = StencilMode::Off;
  float rimZ = 0;
  uint64_t rimSeq = 0;

  Framebuffer holes, rims;
  // What it was drawn for: the target's size, the camera, the parent's place.
  int w = 0, h = 0;
  PixelMap map;
  Vec2 center, view;
  Affine parentAt;
  PixelBox holeReach, reach;  // target pixels the holes took and the rims painted

  std::vector<Bite> bites;  // in the order the scene lists them
  std::vector<Placed> rimRefs;
  // This frame's walk.
  std::vector<ObjectRef> now;
  bool dirty = false;
  size_t cursor = 0;  // where the next spot check starts
};

BakedMasks::BakedMasks() = default;
BakedMasks::~BakedMasks() = default;

void BakedMasks::SetEnabled(bool on) {
  enabled_ = on;
  if (!on && !layers_.empty()) {
    for (const auto& l : layers_) MarkAll(*l, false);
    layers_.clear();
    seen_ = {};
    ++changes_;
  }
}

BakedMasks::Layer& BakedMasks::LayerFor(ObjectRef parent, const SpriteMask& m) {
  int back, front;
  RangeOf(m, back, front);
  for (auto& l : layers_)
    if (l->parent == parent && l->back == back && l->front == front) return *l;
  layers_.push_back(std::make_unique<Layer>());
  Layer& l = *layers_.back();
  l.parent = parent;
  l.back = back;
  l.front = front;
  return l;
}

bool BakedMasks::Unchanged(const World& w, const Layer& l, const Bite& b) const {
  if (!Still(w, b.mask)) return false;
  for (uint32_t k = 0; k < b.rimCount; ++k)
    if (!Still(w, l.rimRefs[b.firstRim + k])) return false;
  return true;
}

bool BakedMasks::TakeRims(PassContext& ctx, Layer& l, ObjectRef mask, Bite& b) {
  b.firstRim = uint32_t(l.rimRefs.size());
  b.rimCount = 0;
  const SceneObject* so = ctx.world.Resolve(mask);
  for (size_t i = 0, n = so ? so->children.size() : 0; i < n; ++i) {
    ObjectRef c = so->children[i];
    const SceneObject* co = ctx.world.Resolve(c);
    auto* r = c.GetComponent<SpriteRenderer>();
    if (!co || !r || !r->enabled || !co->ActiveInHierarchy()) continue;
    const StencilMode st = StencilFor(r->maskInteraction);
    if (!l.haveRims) {
      l.haveRims = true;
      l.rimOrder = r->sortingOrder;
      l.rimStencil = st;
      l.rimZ = ctx.transforms.Get(c).origin.z;
      l.rimSeq = ctx.transforms.Order(c);
    } else if (r->sortingOrder != l.rimOrder || st != l.rimStencil) {
      l.rimRefs.resize(b.firstRim);
      b.rimCount = 0;
      return false;
    }
    Placed p;
    Snap(p, c, *co);
    l.rimRefs.push_back(p);
    ++b.rimCount;
  }
  return true;
}

void BakedMasks::Mark(ObjectRef o, bool on) {
  if (o.index() >= marks_.size()) {
    if (!on) return;
    marks_.resize(size_t(o.index()) + 1024, 0);
  }
  marks_[o.index()] = on ? o.generation() + 1 : 0;
}

void BakedMasks::MarkAll(const Layer& l, bool on) {
  for (const Bite& b : l.bites) {
    if (b.live) continue;
    Mark(b.mask.ref, on);
    for (uint32_t r = 0; r < b.rimCount; ++r) Mark(l.rimRefs[b.firstRim + r].ref, on);
  }
}

bool BakedMasks::SpotCheck(const World& w) {
  auto check = [&](const Layer& l, const Bite& b) {
    if (b.live) return true;
    const auto* m = b.mask.ref.GetComponent<SpriteMask>();
    return m && m->enabled && m->baked && Unchanged(w, l, b);
  };
  for (const auto& lp : layers_) {
    Layer& l = *lp;
    const SceneObject* parent = w.Resolve(l.parent);
    if (l.parent && (!parent || !parent->ActiveInHierarchy() || parent->DestroyingInHierarchy()))
      return false;
    if (l.bites.empty() || !check(l, l.bites.front()) || !check(l, l.bites.back())) return false;
    for (size_t k = 0; k < kSpotChecks && k < l.bites.size(); ++k) {
      if (l.cursor >= l.bites.size()) l.cursor = 0;
      if (!check(l, l.bites[l.cursor++])) return false;
    }
  }
  return true;
}

void BakedMasks::Update(PassContext& ctx, Batcher& batcher) {
  if (!enabled_) return;
  const auto& masks = ctx.world.ComponentsOf(TypeOf<SpriteMask>());
  Seen now;
  now.count = masks.size();
  now.data = masks.data();
  now.first = masks.empty() ? nullptr : masks.front();
  now.last = masks.empty() ? nullptr : masks.back();
  now.w = ctx.target.w;
  now.h = ctx.target.h;
  now.center = ctx.viewCenter;
  now.view = ctx.viewSize;
  // A mask this misses (one freed and another made in its place at the
  // list's end in one frame) is only drawn as it is until the next scan.
  if (now == seen_ && SpotCheck(ctx.world)) return;
  seen_ = now;
  Scan(ctx, batcher);
}

void BakedMasks::Scan(PassContext& ctx, Batcher& batcher) {
  for (auto& l : layers_) {
    l->now.clear();
    l->dirty = false;
  }
  const World& world = ctx.world;
  Layer* last = nullptr;
  for (Component* c : world.ComponentsOf(TypeOf<SpriteMask>())) {
    if (!c || !c->enabled || c->IsBeingDestroyed()) continue;
    auto& m = static_cast<SpriteMask&>(*c);
    if (!m.baked) continue;
    const ObjectRef o = c->gameObject();
    const SceneObject* so = world.Resolve(o);
    if (!so || !so->ActiveInHierarchy() || so->DestroyingInHierarchy()) continue;
    int back, front;
    RangeOf(m, back, front);
    if (!last || !(last->parent == so->parent) || last->back != back || last->front != front)
      last = &LayerFor(so->parent, m);
    Layer& l = *last;
    const size_t i = l.now.size();
    l.now.push_back(o);
    if (i < l.bites.size() && !l.dirty) {
      const Bite& b = l.bites[i];
      if (!(b.mask.ref == o) || (!b.live && !Unchanged(world, l, b))) l.dirty = true;
    }
  }

  const PixelMap map = ctx.pixelMap();
  auto add = [&](Layer& l, ObjectRef o) -> const Bite& {
    Bite b;
    if (const SceneObject* so = world.Resolve(o)) Snap(b.mask, o, *so);
    int back, front;
    RangeOf(o.Get<SpriteMask>(), back, front);
    b.live = front < back || !TakeRims(ctx, l, o, b);
    l.bites.push_back(b);
    return l.bites.back();
  };
  for (size_t k = 0; k < layers_.size();) {
    Layer& l = *layers_[k];
    if (l.now.empty()) {  // every bite went (eaten again), or its parent did
      MarkAll(l, false);
      layers_.erase(layers_.begin() + long(k));
      ++changes_;
      continue;
    }
    const bool moved = l.w != ctx.target.w || l.h != ctx.target.h || !(l.map == map) ||
                       !(l.center == ctx.viewCenter) || !(l.view == ctx.viewSize);
    if (l.dirty || moved || l.now.size() < l.bites.size()) {
      MarkAll(l, false);
      l.bites.clear();
      l.rimRefs.clear();
      l.haveRims = false;
      l.cursor = 0;
      for (ObjectRef o : l.now) add(l, o);
      Redraw(ctx, batcher, l);
      MarkAll(l, true);
      ++changes_;
    } else if (l.now.size() > l.bites.size()) {
      for (size_t i = l.bites.size(); i < l.now.size(); ++i) {
        const Bite& b = add(l, l.now[i]);
        if (b.live) continue;
        Draw(ctx, batcher, l, b);
        Mark(b.mask.ref, true);
        for (uint32_t r = 0; r < b.rimCount; ++r) Mark(l.rimRefs[b.firstRim + r].ref, true);
      }
      ++changes_;
    }
    ++k;
  }
}

void BakedMasks::Redraw(PassContext& ctx, Batcher& batcher, Layer& l) {
  std::string error;
  if (!l.holes.Ensure(ctx.target.w, ctx.target.h, error) ||
      !l.rims.Ensure(ctx.target.w, ctx.target.h, error)) {
    // No offscreen target: every bite is drawn as it is, every frame.
    for (Bite& b : l.bites) b.live = true;
    return;
  }
  ClearAll(l.holes);
  ClearAll(l.rims);
  l.w = ctx.target.w;
  l.h = ctx.target.h;
  l.map = ctx.pixelMap();
  l.center = ctx.viewCenter;
  l.view = ctx.viewSize;
  l.parentAt = ctx.transforms.Get(l.parent);
  l.holeReach = l.reach = {};
  for (const Bite& b : l.bites)
    if (!b.live) Draw(ctx, batcher, l, b);
}

void BakedMasks::Draw(PassContext& ctx, Batcher& batcher, Layer& l, const Bite& b) {
  if (!l.holes.id() || !l.rims.id()) return;
  const SpriteMask& mask = b.mask.ref.Get<SpriteMask>();
  const SpriteInfo& s = mask.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(mask.sprite);
  const AtlasRegion& white = ctx.sprites.White().region;
  const Affine& m = ctx.transforms.Get(b.mask.ref);
  const Vec2 size = SizeOf(s, mask.size);
  const uint32_t opaque = PackColor({1, 1, 1, 1});
  Vertex hole[4], fill[4];
  SpriteQuad(m, size, s.region, opaque, false, false, hole);
  SpriteQuad(m, size, white, opaque, false, false, fill);

  struct Rim {
    Vertex v[4];
    uint32_t texture;
  };
  std::vector<Rim> rims;
  const PixelBox taken = VertexReach(hole, 4, Projection::World, l.map);
  PixelBox box = taken, painted;
  for (uint32_t k = 0; k < b.rimCount; ++k) {
    ObjectRef o = l.rimRefs[b.firstRim + k].ref;
    const auto* r = o.GetComponent<SpriteRenderer>();
    if (!r || r->sprite.empty() || r->color.a <= 0) continue;
    const SpriteInfo& rs = ctx.sprites.Get(r->sprite);
    Rim rim;
    rim.texture = rs.region.texture;
    SpriteQuad(ctx.transforms.Get(o), SizeOf(rs, r->size), rs.region, PackColor(r->color), r->flipX,
               r->flipY, rim.v);
    painted = Join(painted, VertexReach(rim.v, 4, Projection::World, l.map));
    rims.push_back(rim);
  }
  box = Join(box, painted);
  // Whole pixels, a pixel wider for filtering, inside the target.
  const int x0 = std::max(0, int(std::floor(box.x0)) - 1),
            y0 = std::max(0, int(std::floor(box.y0)) - 1);
  const int x1 = std::min(l.w, int(std::ceil(box.x1)) + 1),
            y1 = std::min(l.h, int(std::ceil(box.y1)) + 1);
  if (box.empty() || x1 <= x0 || y1 <= y0) return;
  const ScissorRect clip{x0, y0, x1 - x0, y1 - y0};
  l.reach = Join(l.reach, painted);
  l.holeReach = Join(l.holeReach, taken);

  const float w = float(l.w), h = float(l.h);
  const Vertex whole[4] = {
      {0, 0, 0, 0, opaque}, {w, 0, 1, 0, opaque}, {w, h, 1, 1, opaque}, {0, h, 0, 1, opaque}};
  DrawState write{s.region.texture, StencilMode::WriteAdd, mask.alphaCutoff, clip};
  DrawState inside{white.texture, StencilMode::Inside, 0, clip};

  // The rims: what the new hole takes goes, then its rim is drawn where no
  // earlier hole is (its own hole included, where its outline reaches in).
  const RenderTarget rimTarget{l.rims.id(), 0, 0, l.w, l.h};
  batcher.Begin(rimTarget, l.center, l.view);
  ClearStencil(rimTarget, clip);
  batcher.Quad(write, hole);
  batcher.Flush();
  gl.BlendFunc(GL_ZERO, GL_ZERO);
  batcher.Quad(inside, fill);
  batcher.Flush();
  gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ClearStencil(rimTarget, clip);
  DrawState earlier{l.holes.texture(), StencilMode::WriteAdd, kHoleCutoff, clip,
                    Projection::Pixels};
  batcher.Quad(earlier, whole);
  for (const Rim& r : rims) batcher.Quad(DrawState{r.texture, StencilMode::Outside, 0, clip}, r.v);
  batcher.Flush();

  // The holes: where the mask's sprite passes its cutoff, as the stencil does.
  const RenderTarget holeTarget{l.holes.id(), 0, 0, l.w, l.h};
  batcher.Begin(holeTarget, l.center, l.view);
  ClearStencil(holeTarget, clip);
  batcher.Quad(write, hole);
  batcher.Quad(inside, fill);
  batcher.Flush();
  gl.Disable(GL_STENCIL_TEST);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BakedMasks::Collect(PassContext& ctx, DrawList& list) const {
  for (const auto& lp : layers_) {
    const Layer& l = *lp;
    if (!l.holes.id() || l.bites.empty()) continue;
    // Where the target's pixels it was drawn for lie in the world, carried
    // along with its parent since.
    const Affine& now = ctx.transforms.Get(l.parent);
    const bool still = Same(now, l.parentAt);
    const Affine& at = l.parentAt;
    const float det = at.ax.x * at.ay.y - at.ay.x * at.ax.y;
    if (!still && std::fabs(det) < 1e-12f) continue;
    auto place = [&](float px, float py) {
      Vec2 p{(px - l.map.ox) / l.map.sx, (py - l.map.oy) / l.map.sy};
      if (still) return p;
      const float dx = p.x - at.origin.x, dy = p.y - at.origin.y;
      const float lx = (at.ay.y * dx - at.ay.x * dy) / det,
                  ly = (at.ax.x * dy - at.ax.y * dx) / det;
      return now.Apply2(lx, ly);
    };
    // A quad over the whole pixels of `b`, each showing its own texel.
    const uint32_t white = PackColor({1, 1, 1, 1});
    const float w = float(l.w), h = float(l.h);
    auto quad = [&](const PixelBox& b, Vertex(&q)[4]) {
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
    const uint64_t seq = ctx.transforms.Order(l.parent);
    DrawState st;
    Vertex q[4];
    if (quad(l.holeReach, q)) {
      st.texture = l.holes.texture();
      st.stencil = StencilMode::WriteAdd;
      st.cutoff = kHoleCutoff;
      list.Begin(st, l.back, 0, seq, -1);
      list.Quad(q);
      st.stencil = StencilMode::WriteRemove;
      list.Begin(st, l.front, 0, seq, 1);
      list.Quad(q);
    }
    if (l.haveRims && quad(l.reach, q)) {
      st.texture = l.rims.texture();
      st.stencil = l.rimStencil;
      st.cutoff = 0;
      list.Begin(st, l.rimOrder, l.rimZ, l.rimSeq);
      list.Quad(q);
    }
  }
}

}  // namespace dk::gl
