// Renderer: draws one host's world into a target: the scene sorted by
// sorting order then depth with stencil masks, then the UI canvases, then
// the overlays. Holds the sprite atlases and the label cache between frames.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/Batcher.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/Overlays.hpp"
#include "platform/sdl/SpriteLibrary.hpp"
#include "platform/sdl/TextCache.hpp"
#include "platform/sdl/TransformCache.hpp"

namespace dk {
class Host;
}

namespace dk::sdl {

struct FrameStats {
  int drawCalls = 0;
  int items = 0;  // scene and UI drawables, masks counted twice
};

class Renderer {
 public:
  // Needs a current GL context; false with a reason when shaders fail.
  bool Init(std::string& error);
  // Clears `target` to the camera's background and draws the frame.
  FrameStats Draw(Host& host, const RenderTarget& target, const DebugInfo& debug = {});
  SpriteLibrary& sprites() { return sprites_; }

 private:
  Batcher batcher_;
  SpriteLibrary sprites_;
  TextCache text_;
  TransformCache transforms_;
  DrawList scene_, ui_;
  uint64_t lastHost_ = 0;  // the serial of the host drawn last
  std::string lastScene_;
};

}  // namespace dk::sdl
