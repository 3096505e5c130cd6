// GameArea: the game drawn into a target of its own that is kept between
// frames, then copied letterboxed onto the screen (the default framebuffer:
// a window's back buffer, a browser canvas). A frame that repeats the last
// one shown is neither drawn nor copied, so an idle screen costs little.
#pragma once

#include <optional>
#include <string>

#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/Letterbox.hpp"
#include "platform/gl/Renderer.hpp"

namespace dk::gl {

class GameArea {
 public:
  // Draws what changed of `host` into the kept area (box.w × box.h) and
  // copies it onto a screen of screenW × screenH pixels at `box`, with bars
  // beside it. `blit`: the context has glBlitFramebuffer (ES 3, WebGL 2).
  // False when nothing was copied: the frame repeats the one shown (`error`
  // left empty) or GL refused the area (the reason in `error`).
  bool Present(Renderer& renderer, Host& host, const Letterbox& box, int screenW, int screenH,
               bool blit, const DebugInfo& debug, std::optional<FrameStats>& drawn,
               std::string& error);
  // The next Present draws and copies the whole frame (a lost screen).
  void RedrawAll() { redrawAll_ = true; }

 private:
  Framebuffer area_;
  bool redrawAll_ = true;
};

}  // namespace dk::gl
