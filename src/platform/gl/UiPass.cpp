// The UI pass: images (with horizontal fill) and text labels under their
// canvas, in canvas order, element order, then hierarchy order. The content
// of a scroll view is clipped to its view; the game's scroll script moves the
// content object itself, so touches and pixels agree.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/gl/Passes.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UI.hpp"

namespace dk::gl {

namespace {

struct Scroll {
  ScissorRect clip;
};

ScissorRect ClipOf(PassContext& ctx, const Affine& m, Vec2 view) {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    Vec2 p = ctx.ToPixels(m.Apply2(c.x * view.x, c.y * view.y));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  ScissorRect r;
  r.x = std::clamp(int(std::floor(lo.x)), 0, ctx.target.w);
  r.y = std::clamp(int(std::floor(lo.y)), 0, ctx.target.h);
  r.w = std::clamp(int(std::ceil(hi.x)), 0, ctx.target.w) - r.x;
  r.h = std::clamp(int(std::ceil(hi.y)), 0, ctx.target.h) - r.y;
  return r;
}

class UiScope {
 public:
  explicit UiScope(PassContext& ctx) : ctx_(ctx) {
    for (Component* c : ctx.world.ComponentsOf(TypeOf<UIScrollView>())) {
      if (!c || !c->enabled || c->IsBeingDestroyed()) continue;
      auto& sv = static_cast<UIScrollView&>(*c);
      if (!ctx.transforms.ActiveInHierarchy(sv.gameObject()) || !sv.content.IsValid()) continue;
      scrolls_[sv.content.index()] = {
          ClipOf(ctx, ctx.transforms.Get(sv.gameObject()), sv.viewSize)};
    }
  }

  // The canvas order of the element and the scroll it sits in (if any).
  int CanvasOrder(ObjectRef o, const Scroll*& scroll) {
    scroll = nullptr;
    for (ObjectRef a = o; SceneObject* so = ctx_.world.Resolve(a); a = so->parent) {
      if (!scroll) {
        auto it = scrolls_.find(a.index());
        if (it != scrolls_.end()) scroll = &it->second;
      }
      if (auto* canvas = a.GetComponent<UICanvas>()) return canvas->sortingOrder;
    }
    return 0;
  }

 private:
  PassContext& ctx_;
  std::unordered_map<uint32_t, Scroll> scrolls_;
};

int64_t UiKey(int canvasOrder, int elementOrder) {
  return int64_t(canvasOrder) * 65536 + elementOrder;
}

}  // namespace

void CollectUi(PassContext& ctx, DrawList& list) {
  UiScope scope(ctx);
  ForEachLive<UIImage>(ctx, [&](UIImage& img, ObjectRef o) {
    float fill = img.filled ? img.fillAmount() : 1;
    if (fill <= 0 || img.color.a <= 0) return;
    const Scroll* scroll = nullptr;
    int canvas = scope.CanvasOrder(o, scroll);
    const SpriteInfo& s = img.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(img.sprite);
    const Affine& m = ctx.transforms.Get(o);
    DrawState st;
    st.texture = s.region.texture;
    if (scroll) st.scissor = scroll->clip;
    list.Begin(st, UiKey(canvas, img.sortingOrder), 0, ctx.transforms.Order(o));
    Vertex v[4];
    const uint32_t rgba = PackColor(img.color);
    SpriteQuad(m, img.size, s.region, rgba, img.flipX, false, v, fill, img.fillFromRight);
    list.Quad(v);
    CoverSprite(ctx, list, m, img.size, s.region, rgba, img.flipX, false, !scroll, fill,
                img.fillFromRight);
  });
  const float ppu = ctx.pixelsPerUnit();
  ForEachLive<UIText>(ctx, [&](UIText& t, ObjectRef o) {
    if (t.text.empty() || t.color.a <= 0) return;
    const Scroll* scroll = nullptr;
    int canvas = scope.CanvasOrder(o, scroll);
    const Affine& m = ctx.transforms.Get(o);
    float scaleY = std::sqrt(m.ay.x * m.ay.x + m.ay.y * m.ay.y);
    // A label under a popup shrunk to nothing is hidden, not drawn at the smallest size.
    int px = int(std::lround(t.fontSize * ppu * scaleY));
    if (px < 4) return;
    TextAlign align = ParseAlign(t.align);
    const AtlasRegion* r = ctx.text.Get(t.text, px, align);
    // Too wide for its room: the size that fits (glyph widths do not shrink
    // quite in step with the size, so a step or two more may be needed).
    const float room = t.maxWidth * ppu * scaleY;
    for (int tries = 0; r && room > 0 && float(r->w) > room && px > 4 && tries < 4; ++tries) {
      px = std::max(4, std::min(px - 1, int(float(px) * room / float(r->w))));
      r = ctx.text.Get(t.text, px, align);
    }
    if (!r) return;
    // Labels stay upright and pixel-sized; only their place follows the object.
    Vec2 size{float(r->w) / ppu, float(r->h) / ppu};
    Vec3 at = m.origin;
    if (align == TextAlign::Left) at.x += size.x / 2;
    if (align == TextAlign::Right) at.x -= size.x / 2;
    DrawState st;
    st.texture = r->texture;
    if (scroll) st.scissor = scroll->clip;
    Affine place;
    place.origin = at;
    list.Begin(st, UiKey(canvas, t.sortingOrder), 0, ctx.transforms.Order(o));
    Vertex v[4];
    const uint32_t rgba = PackColor(t.color);
    SpriteQuad(place, size, *r, rgba, false, false, v);
    list.Quad(v);
    CoverSprite(ctx, list, place, size, *r, rgba, false, false, !scroll);
  });
}

}  // namespace dk::gl
