// BakedMasks: masks marked `baked` (bites) drawn once, when they land, into
// a layer of their parent (a MaskLayer: their holes and the sprites on the
// masks' children, their rims) instead of every frame. Keeps each layer in
// step with the scene: new bites are added to it, and it is drawn again
// from scratch when a bite moves, hides or goes, or the target's size or
// the camera changes; it follows its parent when that moves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gl/Batcher.hpp"
#include "platform/gl/MaskLayer.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {
class Component;
class SpriteMask;
class World;
}  // namespace dk

namespace dk::gl {

struct PassContext;
class DrawList;

class BakedMasks {
 public:
  BakedMasks();
  ~BakedMasks();
  BakedMasks(const BakedMasks&) = delete;
  BakedMasks& operator=(const BakedMasks&) = delete;

  // Before the scene pass of a frame: finds the live baked masks, draws the
  // ones that landed since the last frame into their layers with `batcher`
  // (leaving its target unbound), and redraws a layer whose masks changed.
  void Update(PassContext& ctx, Batcher& batcher);
  // True when the object's mask or sprite is drawn through a layer this frame.
  bool Baked(ObjectRef o) const {
    return o.index() < marks_.size() && marks_[o.index()] == o.generation() + 1;
  }
  // For a pass over `list` (the world's components of one type): the
  // component at each position while a layer draws it, else null, kept
  // while the list and the layers stay as they are, so the pass can leave
  // those out by pointer, never looking at them. The last few positions are
  // always null: a component freed there and another made at its address
  // would look the same.
  const std::vector<const Component*>& Skipped(const std::vector<Component*>& list);
  // Adds each layer's mask passes and its rims' quad to the scene list.
  void Collect(PassContext& ctx, DrawList& list) const;
  // Grows whenever a layer's pixels change: a kept frame must be drawn again.
  uint64_t changes() const { return changes_; }
  // Off: baked masks are drawn like any other, every frame (to compare with).
  void SetEnabled(bool on);
  // Drops every layer (another host or scene: its handles mean other objects).
  void Forget();
  bool enabled() const { return enabled_; }

 private:
  struct Layer;
  // An object as a layer drew it: where it was, under what.
  struct Placed {
    ObjectRef ref, parent;
    Vec3 position, scale;
    Quat rotation;
  };
  struct Bite {
    Placed mask;
    uint32_t firstRim = 0, rimCount = 0;
    bool live = false;  // drawn as it is every frame (it does not fit the layer)
  };
  Layer& LayerFor(ObjectRef parent, const SpriteMask& m);
  // Whether the bite and its rims are still where, and as shown as, the
  // layer drew them.
  bool Unchanged(const World& w, const Layer& l, const Bite& b) const;
  // The rims of `mask` the layer can draw (its children's sprite renderers);
  // false when one belongs to another sorting order or mask interaction.
  bool TakeRims(PassContext& ctx, Layer& l, ObjectRef mask, Bite& b);
  void Redraw(PassContext& ctx, Batcher& batcher, Layer& l);
  void Draw(PassContext& ctx, Batcher& batcher, Layer& l, const Bite& b);
  // Looks again at every baked mask: what landed, went, moved or changed.
  void Scan(PassContext& ctx, Batcher& batcher);
  // A frame with no mask added or gone: a few bites of each layer, its
  // first and last and its parent are looked at, so a bite that moves or
  // hides is seen within a second and a meal eaten again at once. False
  // when something changed.
  bool SpotCheck(const World& w);
  void Mark(ObjectRef o, bool on);
  void MarkAll(const Layer& l, bool on);

  std::vector<std::unique_ptr<Layer>> layers_;
  std::vector<uint32_t> marks_;  // per object index: its generation + 1 while baked
  // The mask list and the target as the last scan saw them.
  struct Seen {
    size_t count = 0;
    const void *first = nullptr, *last = nullptr, *data = nullptr;
    int w = 0, h = 0;
    Vec2 center, view;
    bool operator==(const Seen&) const = default;
  };
  Seen seen_;
  struct Skips {
    const void *data = nullptr, *first = nullptr, *last = nullptr;
    size_t count = 0;
    uint64_t changes = ~uint64_t(0);
    std::vector<const Component*> at;
  };
  std::vector<std::pair<const void*, Skips>> skips_;  // per list
  uint64_t changes_ = 0;
  bool enabled_ = true;
};

}  // namespace dk::gl
