/*
 * Turns an object's drawables and colliders into world rectangles. A picture starts as fractions
 * of a sprite quad, is flipped and cut by fill, and then has its corners moved through the
 * object's transform. An object with no picture of its own takes the union of its children's,
 * found by recursion. Touch boxes look only at the object itself. An empty optional means there is
 * nothing to see or press.
 */
#include "platform/render/PictureBox.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/object/SceneObject.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

// The world bounds of the quad part [fx0, fx1] x [fy0, fy1] (fractions from
// the top-left) of a `size` quad centred on the object.
Rect2 QuadPart(ObjectRef o, Vec2 size, float fx0, float fy0, float fx1, float fy1) {
  // Starts inside out, so the first corner sets both min and max. All four corners are needed,
  // since a rotated quad can have its extremes at any of them.
  Rect2 r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (float fx : {fx0, fx1})
    for (float fy : {fy0, fy1}) {
      // Fractions run down from the top while world y runs up: fy 0 gives +size.y / 2, fy 1 gives
      // -size.y / 2.
      Vec3 w = o.TransformPoint({size.x * (fx - 0.5f), size.y * (0.5f - fy), 0});
      r.min = {std::min(r.min.x, w.x), std::min(r.min.y, w.y)};
      r.max = {std::max(r.max.x, w.x), std::max(r.max.y, w.y)};
    }
  return r;
}

std::optional<Rect2> SpritePart(ObjectRef o, const SpriteBoxes& boxes, const std::string& sprite,
                                Vec2 size, bool flipX, bool flipY, float fill,
                                bool fillFromRight = false) {
  SpriteBox b;  // an unlisted sprite (or a plain block) counts as wholly visible
  if (const SpriteBox* found = sprite.empty() ? nullptr : boxes.Find(sprite)) b = *found;
  if (!(size.x > 0 && size.y > 0)) size = b.designSize;
  if (!(size.x > 0 && size.y > 0) || b.empty()) return std::nullopt;
  // A flip mirrors the visible span and swaps its ends to keep x0 below x1: 0.1 to 0.6 becomes 0.4
  // to 0.9.
  float x0 = flipX ? 1 - b.x1 : b.x0, x1 = flipX ? 1 - b.x0 : b.x1;
  float y0 = flipY ? 1 - b.y1 : b.y0, y1 = flipY ? 1 - b.y0 : b.y1;
  // Fill is measured across the whole quad, after the flip: 0.25 from the right keeps only x from
  // 0.75 on. If that misses the visible span, nothing is left.
  if (fillFromRight)
    x0 = std::max(x0, 1 - fill);
  else
    x1 = std::min(x1, fill);
  if (x1 <= x0) return std::nullopt;
  return QuadPart(o, size, x0, y0, x1, y1);
}

bool Drawn(const Component* c, const Color& color, bool hidden) {
  return c && (hidden || (c->enabled && color.a > 0));
}

std::optional<Rect2> OwnPicture(ObjectRef o, const SpriteBoxes& boxes, bool hidden) {
  std::optional<Rect2> out;
  auto add = [&](std::optional<Rect2> r) {
    if (!r) return;
    if (out)
      out->Add(*r);
    else
      out = r;
  };
  // The colour is read before Drawn can test the pointer, hence the fallback for a missing
  // component.
  if (auto* s = o.GetComponent<SpriteRenderer>(); Drawn(s, s ? s->color : Color{}, hidden))
    if (!s->sprite.empty()) add(SpritePart(o, boxes, s->sprite, s->size, s->flipX, s->flipY, 1));
  if (auto* t = o.GetComponent<ToolkitSprite>(); Drawn(t, t ? t->color : Color{}, hidden))
    if (!t->spriteName.empty()) add(SpritePart(o, boxes, t->FullName(), t->size, false, false, 1));
  // Unlike the two above, an image without a sprite still counts, as a plain block.
  if (auto* u = o.GetComponent<UIImage>(); Drawn(u, u ? u->color : Color{}, hidden))
    add(SpritePart(o, boxes, u->sprite, u->size, u->flipX, false, u->filled ? u->fillAmount() : 1,
                   u->fillFromRight));
  return out;
}

}  // namespace

void Rect2::Add(const Rect2& o) {
  min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
  max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
}

std::string Describe(const Rect2& r) {
  char b[128];
  std::snprintf(b, sizeof b, "[%.2f, %.2f .. %.2f, %.2f] (%.2f x %.2f)", r.min.x, r.min.y, r.max.x,
                r.max.y, r.size().x, r.size().y);
  return b;
}

std::optional<Rect2> PictureBox(ObjectRef o, const SpriteBoxes& boxes, bool hidden) {
  if (!o.IsValid()) return std::nullopt;
  // An own picture ends the search, so children reaching beyond it do not widen the box.
  if (auto own = OwnPicture(o, boxes, hidden)) return own;
  std::optional<Rect2> out;
  for (int i = 0, n = o.ChildCount(); i < n; ++i) {
    ObjectRef c = o.Child(i);
    if (!hidden && !c.ActiveSelf()) continue;
    if (auto r = PictureBox(c, boxes, hidden)) {
      if (out)
        out->Add(*r);
      else
        out = r;
    }
  }
  return out;
}

std::optional<Rect2> TouchBox(ObjectRef o, bool hidden) {
  if (!o.IsValid()) return std::nullopt;
  auto live = [&](const Component* c) { return c && (hidden || ColliderLive(*c)); };
  auto flat = [](const Bounds& b) { return Rect2{{b.min.x, b.min.y}, {b.max.x, b.max.y}}; };
  // A collider that is not live falls through to the next kind.
  if (auto* c = o.GetComponent<BoxCollider2D>(); live(c)) return flat(c->bounds());
  if (auto* c = o.GetComponent<BoxCollider3D>(); live(c)) return flat(c->bounds());
  if (auto* u = o.GetComponent<UIButton>(); u && (hidden || u->enabled))
    return QuadPart(o, u->size, 0, 0, 1, 1);
  return std::nullopt;
}

}  // namespace dk
