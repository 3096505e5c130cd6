/*
 * Keeps sprite masks that are flagged as baked in offscreen pixels, so that they need not be drawn
 * one by one each frame. Masks with the same parent and sorting range share a Layer; each mask is
 * a bite in it, with its child sprites as rims. Update compares the scene with what was baked,
 * cheaply if nothing seems changed and by a full Scan otherwise, and draws only what is needed.
 * Skipped then tells a pass which components are already baked, and Collect puts the layers into
 * the draw list. A bite that cannot be baked is marked live and left to the scene.
 */
#include "platform/gl/BakedMasks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gl/DrawList.hpp"
#include "platform/gl/Passes.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::gl {

namespace {

// Bites of each layer looked at again per frame when nothing was added or went.
constexpr size_t kSpotChecks = 64;
// The end of a component list a pass always looks at itself.
constexpr size_t kFreshTail = 16;

// The sorting orders a mask applies to, as the scene pass reads them.
void RangeOf(const SpriteMask& m, int& back, int& front) {
  back = m.customRange ? m.backSortingOrder : -32768;
  front = m.customRange ? m.frontSortingOrder : 32767;
}

// Records the values that Still compares; a field added to one must be added to the other.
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
  // Only local values are compared, so a moving parent does not count as a change: the layer is
  // placed by the parent's transform when it is collected.
  const SceneObject* o = w.Resolve(p.ref);
  if (!o || !o->ActiveInHierarchy() || o->DestroyingInHierarchy() || !(o->parent == p.parent))
    return false;
  const Quat& q = o->localRotation();
  return o->localPosition == p.position && o->localScale == p.scale && q.x == p.rotation.x &&
         q.y == p.rotation.y && q.z == p.rotation.z && q.w == p.rotation.w;
}

}  // namespace

// One offscreen picture for the masks of one parent and one sorting range. Sharing the parent lets
// the finished picture move with it.
struct BakedMasks::Layer {
  ObjectRef parent;
  int back = 0, front = 0;  // the range its masks apply to
  // The rims' place in the scene, from the first bite that has one.
  bool haveRims = false;
  // The layer puts its rims into the scene as one, so all of them must have this order and stencil
  // mode; TakeRims turns away a bite whose rims differ.
  int rimOrder = 0;
  StencilMode rimStencil = StencilMode::Off;
  float rimZ = 0;
  uint64_t rimSeq = 0;

  MaskLayer pixels;

  std::vector<Bite> bites;  // in the order the scene lists them
  // Rims of all bites in one flat list; each bite owns the stretch of rimCount entries from
  // firstRim.
  std::vector<Placed> rimRefs;
  // This frame's walk.
  std::vector<ObjectRef> now;
  // Set when a bite already baked no longer matches the scene, which calls for a full redraw.
  bool dirty = false;
  size_t cursor = 0;  // where the next spot check starts
};

BakedMasks::BakedMasks() = default;
BakedMasks::~BakedMasks() = default;

void BakedMasks::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Forget();
}

void BakedMasks::Forget() {
  // The marks go first, because MarkAll finds the objects through the layers about to be dropped.
  for (const auto& l : layers_) MarkAll(*l, false);
  layers_.clear();
  seen_ = {};
  skips_.clear();
  ++changes_;
}

BakedMasks::Layer& BakedMasks::LayerFor(ObjectRef parent, const SpriteMask& m) {
  int back, front;
  RangeOf(m, back, front);
  for (auto& l : layers_)
    if (l->parent == parent && l->back == back && l->front == front) return *l;
  // Layers are held by pointer, so a Layer& stays valid while the list grows; Scan keeps one
  // across calls.
  layers_.push_back(std::make_unique<Layer>());
  Layer& l = *layers_.back();
  l.parent = parent;
  l.back = back;
  l.front = front;
  return l;
}

// Compares placement, parent and active state of the mask and its rims. A changed sprite, size or
// colour is not noticed here.
bool BakedMasks::Unchanged(const World& w, const Layer& l, const Bite& b) const {
  if (!Still(w, b.mask)) return false;
  for (uint32_t k = 0; k < b.rimCount; ++k)
    if (!Still(w, l.rimRefs[b.firstRim + k])) return false;
  return true;
}

// Takes the enabled sprites among the mask's direct children as its rims. The first rim of the
// layer sets the order and stencil mode, and later ones must agree. False means the bite has to
// stay live.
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
      // Drops the rims this bite had already added, so that the flat list holds none without an
      // owner.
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

// Stores the generation plus one at the object's index, so 0 is free to mean unmarked and a new
// object that reuses the index does not pass for the old one.
void BakedMasks::Mark(ObjectRef o, bool on) {
  if (o.index() >= marks_.size()) {
    if (!on) return;
    // Grows with room to spare: index 5000 makes 6024 entries, so a run of new objects does not
    // resize each time.
    marks_.resize(size_t(o.index()) + 1024, 0);
  }
  marks_[o.index()] = on ? o.generation() + 1 : 0;
}

void BakedMasks::MarkAll(const Layer& l, bool on) {
  for (const Bite& b : l.bites) {
    // A live bite is drawn by the scene pass, so marking it would make it vanish.
    if (b.live) continue;
    Mark(b.mask.ref, on);
    for (uint32_t r = 0; r < b.rimCount; ++r) Mark(l.rimRefs[b.firstRim + r].ref, on);
  }
}

// Looks at the first and last bite of each layer and at up to 64 more from where the last call
// stopped. With 640 bites a change in the middle is found within about ten calls. False asks for a
// full scan.
bool BakedMasks::SpotCheck(const World& w) {
  auto check = [&](const Layer& l, const Bite& b) {
    if (b.live) return true;
    const auto* m = b.mask.ref.GetComponent<SpriteMask>();
    return m && m->enabled && m->baked && Unchanged(w, l, b);
  };
  for (const auto& lp : layers_) {
    Layer& l = *lp;
    const SceneObject* parent = w.Resolve(l.parent);
    // Masks without a parent are allowed; only a parent that is set must still be there and
    // active.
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
  // A cheap fingerprint: an added or removed mask shows in the count, the ends or the storage
  // address. Target and view are part of it because the pixels are made for them. The pointers are
  // only compared.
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

// First sorts the baked masks now in the scene into layers and compares them with the bites
// already drawn. Then each layer is dropped, redrawn in full, extended by its new bites or left
// alone.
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
    // Reuses the last layer while parent and range stay the same, which saves a search for each
    // mask.
    if (!last || !(last->parent == so->parent) || last->back != back || last->front != front)
      last = &LayerFor(so->parent, m);
    Layer& l = *last;
    const size_t i = l.now.size();
    l.now.push_back(o);
    // The n-th mask found is compared with the n-th baked bite, so one removed from the middle
    // shifts the rest and shows as a difference. One removed from the end leaves no mismatch; the
    // count test below catches it.
    if (i < l.bites.size() && !l.dirty) {
      const Bite& b = l.bites[i];
      if (!(b.mask.ref == o) || (!b.live && !Unchanged(world, l, b))) l.dirty = true;
    }
  }

  auto add = [&](Layer& l, ObjectRef o) -> const Bite& {
    Bite b;
    if (const SceneObject* so = world.Resolve(o)) Snap(b.mask, o, *so);
    int back, front;
    RangeOf(o.Get<SpriteMask>(), back, front);
    // A range whose front lies below its back, or rims that do not agree, keeps the bite out of
    // the pixels.
    b.live = front < back || !TakeRims(ctx, l, o, b);
    l.bites.push_back(b);
    return l.bites.back();
  };
  for (size_t k = 0; k < layers_.size();) {
    Layer& l = *layers_[k];
    if (l.now.empty()) {  // every bite went (eaten again), or its parent did
      MarkAll(l, false);
      // k stays as it is, since the next layer moves into this place.
      layers_.erase(layers_.begin() + long(k));
      ++changes_;
      continue;
    }
    const bool moved = !l.pixels.Fits(ctx);
    if (l.dirty || moved || l.now.size() < l.bites.size()) {
      // Unmarks by the old bites, so it must run before they are cleared.
      MarkAll(l, false);
      l.bites.clear();
      l.rimRefs.clear();
      l.haveRims = false;
      l.cursor = 0;
      for (ObjectRef o : l.now) add(l, o);
      Redraw(ctx, batcher, l);
      // Comes after Redraw, which may turn every bite live; marking earlier would hide bites that
      // are in no picture.
      MarkAll(l, true);
      ++changes_;
    } else if (l.now.size() > l.bites.size()) {
      // New bites at the end are drawn over the existing pixels: with 200 baked and 201 found, one
      // bite is drawn, not 201.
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
  // Starts the picture afresh at the parent's present transform, then draws the bites that are not
  // live in scene order.
  if (!l.pixels.Reset(ctx, ctx.transforms.Get(l.parent))) {
    // No offscreen target: every bite is drawn as it is, every frame.
    for (Bite& b : l.bites) b.live = true;
    return;
  }
  for (const Bite& b : l.bites)
    if (!b.live) Draw(ctx, batcher, l, b);
}

// Builds one bite from two quads over the same rectangle, one with the mask's sprite and one plain
// white, plus a quad for each rim, and adds it to the layer's pixels.
void BakedMasks::Draw(PassContext& ctx, Batcher& batcher, Layer& l, const Bite& b) {
  const SpriteMask& mask = b.mask.ref.Get<SpriteMask>();
  const SpriteInfo& s = mask.sprite.empty() ? ctx.sprites.White() : ctx.sprites.Get(mask.sprite);
  const AtlasRegion& white = ctx.sprites.White().region;
  const Affine& m = ctx.transforms.Get(b.mask.ref);
  const Vec2 size = SizeOf(s, mask.size);
  const uint32_t opaque = PackColor({1, 1, 1, 1});
  MaskLayer::Bite bite;
  SpriteQuad(m, size, s.region, opaque, false, false, bite.hole.v);
  bite.hole.texture = s.region.texture;
  SpriteQuad(m, size, white, opaque, false, false, bite.fill.v);
  bite.fill.texture = white.texture;
  bite.cutoff = mask.alphaCutoff;
  for (uint32_t k = 0; k < b.rimCount; ++k) {
    ObjectRef o = l.rimRefs[b.firstRim + k].ref;
    const auto* r = o.GetComponent<SpriteRenderer>();
    // A rim without a sprite or with no alpha has nothing to show, but it keeps its place in the
    // layer's list so that it is still watched for changes.
    if (!r || r->sprite.empty() || r->color.a <= 0) continue;
    const SpriteInfo& rs = ctx.sprites.Get(r->sprite);
    MaskLayer::Quad& q = bite.rims.emplace_back();
    q.texture = rs.region.texture;
    SpriteQuad(ctx.transforms.Get(o), SizeOf(rs, r->size), rs.region, PackColor(r->color), r->flipX,
               r->flipY, q.v);
  }
  l.pixels.Add(batcher, bite);
}

// Returns a list parallel to `list`: a non-null entry is a component whose object is baked. The
// result is cached for each list address and rebuilt when the list's storage, size or ends change,
// or when changes_ has moved on.
const std::vector<const Component*>& BakedMasks::Skipped(const std::vector<Component*>& list) {
  Skips* s = nullptr;
  for (auto& [key, skips] : skips_)
    if (key == &list) s = &skips;
  if (!s) s = &skips_.emplace_back(&list, Skips{}).second;
  const void* first = list.empty() ? nullptr : list.front();
  const void* last = list.empty() ? nullptr : list.back();
  if (s->data == list.data() && s->count == list.size() && s->first == first && s->last == last &&
      s->changes == changes_)
    return s->at;
  s->data = list.data();
  s->count = list.size();
  s->first = first;
  s->last = last;
  s->changes = changes_;
  // The last 16 components are left out: a list of 100 gets 84 entries, and one of 16 or fewer
  // gets none.
  s->at.assign(list.size() > kFreshTail ? list.size() - kFreshTail : 0, nullptr);
  for (size_t i = 0; i < s->at.size(); ++i)
    if (const Component* c = list[i]; c && Baked(c->gameObject())) s->at[i] = c;
  return s->at;
}

void BakedMasks::Collect(PassContext& ctx, DrawList& list) const {
  for (const auto& lp : layers_) {
    const Layer& l = *lp;
    if (l.bites.empty()) continue;
    MaskLayer::Place at;
    at.back = l.back;
    at.front = l.front;
    // The picture takes its parent's place in the drawing order, while the rims keep the place
    // noted from the first of them.
    at.seq = ctx.transforms.Order(l.parent);
    at.rims = l.haveRims;
    at.rimOrder = l.rimOrder;
    at.rimZ = l.rimZ;
    at.rimSeq = l.rimSeq;
    at.rimStencil = l.rimStencil;
    // The parent's transform is read afresh on each call, so a layer follows a moving parent
    // without being redrawn.
    l.pixels.Collect(list, ctx.transforms.Get(l.parent), at);
  }
}

}  // namespace dk::gl
