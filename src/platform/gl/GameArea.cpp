/*
 * Draws a frame into the kept area, then copies that onto the default framebuffer. When the
 * renderer reports no change, it stops before touching the screen, unless redrawAll_ is set. That
 * flag starts true, is set again by RedrawAll or a new area size, and is cleared only once drawing
 * is done, so a refused area leaves it set.
 */
#include "platform/gl/GameArea.hpp"

#include "platform/gl/GlApi.hpp"

namespace dk::gl {

bool GameArea::Present(Renderer& renderer, Host& host, const Letterbox& box, int dw, int dh,
                       bool blit, const DebugInfo& debug, std::optional<FrameStats>& drawn,
                       std::string& error) {
  error.clear();
  drawn.reset();
  if (box.w <= 0 || box.h <= 0) return false;
  if (area_.width() != box.w || area_.height() != box.h) {
    if (!area_.Ensure(box.w, box.h, error)) return false;
    redrawAll_ = true;
  }
  if (redrawAll_) renderer.ForgetLastFrame();
  RenderTarget area{area_.id(), 0, 0, box.w, box.h};
  drawn = renderer.DrawChanges(host, area, debug);
  if (!drawn && !redrawAll_) return false;  // the screen still shows this frame
  redrawAll_ = false;

  // Show the game area, letterboxed: the back buffer holds nothing after a swap.
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.Viewport(0, 0, dw, dh);
  // A scissor left on would clip both the clear and the blit.
  gl.Disable(GL_SCISSOR_TEST);
  gl.Disable(GL_STENCIL_TEST);
  if (box.w < dw || box.h < dh) {
    gl.ClearColor(0.16f, 0.11f, 0.16f, 1);  // the bars beside the game area
    gl.Clear(GL_COLOR_BUFFER_BIT);
  }
  // `box.y` counts from the top, GL from the bottom: dh 100, y 10, h 60 gives 30.
  RenderTarget screen{0, box.x, dh - box.y - box.h, box.w, box.h};
  if (blit && gl.BlitFramebuffer) {
    gl.BindFramebuffer(kGlReadFramebuffer, area_.id());
    gl.BindFramebuffer(kGlDrawFramebuffer, 0);
    gl.BlitFramebuffer(0, 0, box.w, box.h, screen.x, screen.y, screen.x + box.w, screen.y + box.h,
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    renderer.Blit(area_.texture(), screen);
  }
  return true;
}

}  // namespace dk::gl
