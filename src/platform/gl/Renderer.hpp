// Renderer: draws one host's world into a target: the scene sorted by
// sorting order then depth with stencil masks, then the UI canvases, then
// the overlays, leaving out what opaque drawables in front cover wholly.
// Holds between frames the sprite atlases, the label cache, the objects'
// world transforms, the lines' meshes and pictures and the last frame's
// arrangement, each used again only while what it came from is unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/BakedMasks.hpp"
#include "platform/gl/Batcher.hpp"
#include "platform/gl/DrawList.hpp"
#include "platform/gl/LineCache.hpp"
#include "platform/gl/LineLayers.hpp"
#include "platform/gl/Overlays.hpp"
#include "platform/gl/SpriteLibrary.hpp"
#include "platform/gl/TextCache.hpp"
#include "platform/gl/TransformCache.hpp"

namespace dk {
class Host;
}

namespace dk::gl {

struct FrameStats {
  int drawCalls = 0;
  int items = 0;         // scene and UI drawables, masks counted twice
  int culled = 0;        // of those, left out as wholly covered or off the target
  int linePictures = 0;  // layers of lines drawn from their kept pictures
};

class Renderer {
 public:
  // Needs a current GL context; false with a reason when shaders fail.
  bool Init(std::string& error);
  // Clears `target` to the camera's background and draws the frame.
  FrameStats Draw(Host& host, const RenderTarget& target, const DebugInfo& debug = {});
  // For a target that keeps its pixels between frames (the window's): draws
  // only where this frame differs from the one drawn by the last call, and
  // nothing (nullopt) when it is the same.
  std::optional<FrameStats> DrawChanges(Host& host, const RenderTarget& target,
                                        const DebugInfo& debug = {});
  // Copies a texture (a kept game area) onto the whole of `target`.
  void Blit(uint32_t texture, const RenderTarget& target);
  // Off: every drawable is drawn, covered or not (to compare with, and for
  // debugging); the frame looks the same either way.
  void SetCulling(bool on) {
    culling_ = on;
    batcher_.SetCulling(on);
  }
  // Off: every line is drawn as its mesh each frame, none kept as a picture
  // (to compare with); the frame looks the same either way.
  void SetLinePictures(bool on) { linePictures_ = on; }
  // Off: marks that stay where they land (bites) are drawn one by one every
  // frame instead of once into their parent's layer (to compare with).
  void SetBaking(bool on) { baked_.SetEnabled(on); }
  // The next DrawChanges draws the whole frame (a new or lost target).
  void ForgetLastFrame() { haveLast_ = false; }
  SpriteLibrary& sprites() { return sprites_; }
  // Non-null: the next frames draw only these objects and what is under
  // them, with no UI and no overlays (a photo of the dessert).
  void SetOnly(const std::vector<ObjectRef>* roots) { only_ = roots; }

 private:
  // Sets up the caches for this frame and fills the scene and UI lists;
  // `cull` leaves out what opaque drawables in front cover wholly, and
  // `mergeRuns` joins runs of one state where no overlap forbids it.
  void Collect(Host& host, const RenderTarget& target, Vec2& center, Vec2& view, Color& bg,
               bool mergeRuns, bool cull);
  // How the lists were last sorted, culled and merged, and what that left out.
  // (The drawables' pixel boxes already tell a moved camera.)
  struct Arrangement {
    int w = -1, h = -1;
    bool merged = false, culled = false;
    bool operator==(const Arrangement&) const = default;
  };
  Arrangement arranged_;
  bool culling_ = true;
  bool linePictures_ = true;
  const std::vector<ObjectRef>* only_ = nullptr;
  int culled_ = 0;
  void ClearTarget(const RenderTarget& target, Color bg, const ScissorRect& area);

  Batcher batcher_;
  SpriteLibrary sprites_;
  TextCache text_;
  TransformCache transforms_;
  LineCache lines_;
  LineLayers layers_;
  BakedMasks baked_;
  DrawList scene_, ui_;
  CoverageMask coverage_;
  FrameRecord frame_, last_;  // DrawChanges: this frame and the one before
  bool haveLast_ = false;
  uint64_t lastHost_ = 0;  // the serial of the host drawn last
  std::string lastScene_;
};

}  // namespace dk::gl
