// Batcher: collects textured, tinted triangles and draws them in as few calls
// as it can. A batch breaks only when the texture, the stencil (mask) state,
// the scissor or the projection changes, or the buffer is full.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gl/Coverage.hpp"
#include "platform/math/Vec.hpp"

namespace dk::gl {

struct Vertex {
  float x, y;  // world units (or target pixels for the screen projection)
  float u, v;
  uint32_t rgba;  // premultiplied, byte order r g b a
};

// Packs a colour premultiplied by its alpha.
uint32_t PackColor(Color c);

enum class StencilMode : uint8_t {
  Off,
  Inside,      // visible where some mask covers
  Outside,     // visible where no mask covers
  WriteAdd,    // a mask starts to apply (stencil + 1 where its sprite is opaque)
  WriteRemove  // a mask stops applying (stencil − 1)
};

enum class Projection : uint8_t { World, Pixels };

struct ScissorRect {
  int x = 0, y = 0, w = -1, h = 0;  // target pixels from the bottom-left; w < 0: none
  bool operator==(const ScissorRect&) const = default;
};

struct DrawState {
  uint32_t texture = 0;
  StencilMode stencil = StencilMode::Off;
  float cutoff = 0;  // mask writes: texels at or below this alpha leave no mark
  ScissorRect scissor;
  Projection projection = Projection::World;
  bool operator==(const DrawState&) const = default;
};

// The box of `n` vertices in target pixels, their world units mapped through
// `world` (pixel vertices as they are): every pixel they paint lies in it.
PixelBox VertexReach(const Vertex* v, int n, Projection p, const PixelMap& world);

// One step of the front-to-back walk that leaves out covered drawables: true
// when a drawable of state `s` can paint only where `mask` is covered (or
// nowhere inside the mask); otherwise what it surely paints opaque joins the
// mask. Boxes are target pixels; the mask's pixel (0, 0) is target pixel
// (ox, oy). Mask passes are never left out and cover nothing.
bool LeaveOut(CoverageMask& mask, float ox, float oy, const DrawState& s, const Cover& c);

// Where a frame goes: a framebuffer and the game area inside it.
struct RenderTarget {
  uint32_t framebuffer = 0;
  int x = 0, y = 0, w = 600, h = 900;  // viewport, GL convention (bottom-left)
};

// World units to pixels of `t`, for a camera showing `viewSize` around `viewCenter`.
PixelMap WorldToPixels(const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize);

// One frame as the batcher was asked to draw it, before any GL call: a
// window compares it with its last frame and redraws only what changed.
struct DrawCommand {
  DrawState state;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  Cover cover;  // target pixels: what it may change, what it surely paints opaque
};
struct FrameRecord {
  RenderTarget target;
  Vec2 viewCenter, viewSize;
  Color clear;
  uint64_t atlasChanges = 0;  // Atlas::Changes() once the frame was collected
  std::vector<DrawCommand> commands;
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;  // each command's own, from 0
  void Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
  }
};

class Batcher {
 public:
  Batcher() = default;
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  // Compiles the shaders and makes the buffers; false with a reason on failure.
  bool Init(std::string& error);
  // Starts a frame on `t`; world units map through the camera rectangle.
  void Begin(const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize);
  // Appends triangles (indices relative to `verts`). `cover` (target pixels;
  // null: the vertices' bounds, nothing sure to be opaque) bounds what a
  // recorded frame's command can change, and lets a replay leave it out
  // where something opaque drawn later covers.
  void Add(const DrawState& s, const Vertex* verts, int vertexCount, const uint16_t* indices,
           int indexCount, const Cover* cover = nullptr);
  void Quad(const DrawState& s, const Vertex (&v)[4]);
  void Flush();
  // From here to StopRecording, Add and Quad only append to `into` (no GL).
  void Record(FrameRecord& into, const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize);
  void StopRecording() { record_ = nullptr; }
  // Draws a recorded frame with every command clipped to `clip` (target
  // pixels); commands wholly outside it, or wholly under opaque commands
  // drawn after them inside it, are left out.
  void Replay(const FrameRecord& f, const ScissorRect& clip);
  // Off: replays draw every command (to compare with, and for debugging).
  void SetCulling(bool on) { culling_ = on; }
  // Draw calls since Begin.
  int drawCalls() const { return drawCalls_; }
  const RenderTarget& target() const { return target_; }
  Vec2 viewCenter() const { return viewCenter_; }
  Vec2 viewSize() const { return viewSize_; }

 private:
  void Apply(const DrawState& s);
  struct Program {
    uint32_t id = 0;
    int view = -1, tex = -1, cutoff = -1;
  };
  Program draw_, mask_;
  uint32_t vbo_ = 0, ibo_ = 0;
  std::vector<Vertex> verts_;
  std::vector<uint16_t> indices_;
  DrawState state_;
  FrameRecord* record_ = nullptr;
  bool culling_ = true;
  CoverageMask replayMask_;
  std::vector<uint8_t> replaySkip_;
  RenderTarget target_;
  Vec2 viewCenter_, viewSize_{6, 9};
  int drawCalls_ = 0;
};

}  // namespace dk::gl
