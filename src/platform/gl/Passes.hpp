// The passes that turn a world's components into draw items: the scene
// (sprites, masks, lines, particles, toolkit sprites) and the UI canvases.
#pragma once

#include "platform/gl/BakedMasks.hpp"
#include "platform/gl/Batcher.hpp"
#include "platform/gl/DrawList.hpp"
#include "platform/gl/LineCache.hpp"
#include "platform/gl/LineLayers.hpp"
#include "platform/gl/SpriteLibrary.hpp"
#include "platform/gl/TextCache.hpp"
#include "platform/gl/TransformCache.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::gl {

struct PassContext {
  World& world;
  TransformCache& transforms;
  SpriteLibrary& sprites;
  TextCache& text;
  LineCache& lines;
  LineLayers& layers;  // started for this frame; CollectWorld adds its lines there
  RenderTarget target;
  Vec2 viewCenter, viewSize;
  const std::vector<ObjectRef>* only = nullptr;  // when set, draw nothing else
  BakedMasks* baked = nullptr;                   // when set, what its layers draw is left out
  // Under one of `only` (or no filter).
  bool Wanted(ObjectRef o) const {
    if (!only) return true;
    for (ObjectRef a = o; a; a = a.Parent())
      for (const ObjectRef& r : *only)
        if (a == r) return true;
    return false;
  }
  float pixelsPerUnit() const { return float(target.h) / viewSize.y; }
  // World units to target pixels.
  PixelMap pixelMap() const { return WorldToPixels(target, viewCenter, viewSize); }
  // A world point in target pixels (bottom-left origin).
  Vec2 ToPixels(Vec2 w) const {
    const PixelMap m = pixelMap();
    return {w.x * m.sx + m.ox, w.y * m.sy + m.oy};
  }
};

// The stencil test a sprite's mask interaction asks for.
StencilMode StencilFor(MaskInteraction m);
// The size a sprite is drawn at: the size asked for, else its picture's own.
inline Vec2 SizeOf(const SpriteInfo& s, Vec2 wanted) {
  return (wanted.x > 0 && wanted.y > 0) ? wanted : s.worldSize;
}

// Calls fn(T&, object) for each enabled T whose object is active (through
// the frame's transform cache, which knows activity cheaply), passing over
// first those `skip(position in the list, component)` names.
template <class T, class Fn, class Skip = bool (*)(size_t, const Component*)>
void ForEachLive(
    PassContext& ctx, Fn&& fn, Skip skip = [](size_t, const Component*) { return false; }) {
  const std::vector<Component*>& list = ctx.world.ComponentsOf(TypeOf<T>());
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || skip(i, c) || !c->enabled || c->IsBeingDestroyed()) continue;
    ObjectRef o = c->gameObject();
    if (ctx.transforms.ActiveInHierarchy(o) && ctx.Wanted(o)) fn(static_cast<T&>(*c), o);
  }
}

// Fills `list` with the scene's drawables.
void CollectWorld(PassContext& ctx, DrawList& list);
// Fills `list` with the UI canvases' images and labels.
void CollectUi(PassContext& ctx, DrawList& list);

// A quad of `size` centred on the transform's origin (local units), with the
// region's texture; `fill` keeps only the left part (UI images), or the
// right part when `fillFromRight`.
void SpriteQuad(const Affine& m, Vec2 size, const AtlasRegion& r, uint32_t rgba, bool flipX,
                bool flipY, Vertex (&out)[4], float fill = 1, bool fillFromRight = false);

// Tells the list's current item where that quad can paint (its image's
// non-transparent texels) and, when `mayOcclude` and the colour is opaque,
// where it surely paints opaque pixels (an upright quad's opaque texels).
void CoverSprite(const PassContext& ctx, DrawList& list, const Affine& m, Vec2 size,
                 const AtlasRegion& r, uint32_t rgba, bool flipX, bool flipY, bool mayOcclude,
                 float fill = 1, bool fillFromRight = false);

}  // namespace dk::gl
