// MaskLayer: the pixels of a group of baked bites, kept between frames at
// the size of the target they were drawn for: the union of their holes (a
// texture the scene pass applies as one mask) and their rims (premultiplied
// colour it draws as one quad). A rim is drawn only where its bite reaches
// past the holes before it, and a new hole clears the rims it takes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/Batcher.hpp"
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/TransformCache.hpp"

namespace dk::gl {

class DrawList;
struct PassContext;

class MaskLayer {
 public:
  struct Quad {
    Vertex v[4];
    uint32_t texture = 0;
  };
  // A bite as drawn: its mask's quad (sprite and cutoff), the white block's
  // quad over the same corners, and its rims' quads.
  struct Bite {
    Quad hole, fill;
    float cutoff = 0;
    std::vector<Quad> rims;
  };
  // Where the scene pass puts it: the masks' sorting range, the rims' order,
  // depth, tie-break and mask test.
  struct Place {
    int back = 0, front = 0;
    bool rims = false;
    int rimOrder = 0;
    float rimZ = 0;
    uint64_t seq = 0, rimSeq = 0;
    StencilMode rimStencil = StencilMode::Off;
  };

  // Empties it for the target and camera of `ctx`, its parent at `parentAt`;
  // false when GL offers no offscreen target.
  bool Reset(const PassContext& ctx, const Affine& parentAt);
  // Whether it was drawn for this target and camera.
  bool Fits(const PassContext& ctx) const;
  bool ready() const { return holes_.id() != 0 && rims_.id() != 0; }
  // Draws one bite into it (world units as the camera it was reset for shows them).
  void Add(Batcher& batcher, const Bite& b);
  // Its mask passes and rims' quad, carried along with its parent from
  // where it was when reset to `parentNow`.
  void Collect(DrawList& list, const Affine& parentNow, const Place& at) const;

 private:
  Framebuffer holes_, rims_;
  int w_ = 0, h_ = 0;
  PixelMap map_;
  Vec2 center_, view_;
  Affine parentAt_;
  PixelBox holeReach_, rimReach_;  // target pixels the holes took and the rims painted
};

}  // namespace dk::gl
