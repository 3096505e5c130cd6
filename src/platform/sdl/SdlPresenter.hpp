// SdlPresenter: the desktop's Presenter. In a window it draws the frames of
// the host it is attached to (letterboxed, vsync) into a target of its own,
// redrawing only what changed and showing nothing new when nothing did, so
// an idle screen costs little even on a software rasteriser. Offscreen it
// draws only on request (screenshots, tests, the bench), so the bot keeps
// its speed.
#pragma once

#include <memory>
#include <string>

#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GameArea.hpp"
#include "platform/gl/Renderer.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/sdl/EventPump.hpp"
#include "platform/sdl/GlWindow.hpp"

namespace dk::sdl {

class SdlPresenter : public Presenter {
 public:
  enum class Mode { Window, Offscreen };
  // A window (or a hidden one) with a working renderer, or nullptr with the
  // reason in `error`. Offscreen presenters pick the offscreen video driver
  // themselves unless SDL_VIDEODRIVER says otherwise.
  static std::unique_ptr<SdlPresenter> Create(Mode mode, std::string& error);
  ~SdlPresenter() override;

  void Attach(Host& host) override;
  bool SaveScreenshot(Host& host, const std::string& pngPath) override;
  // At twice the design size, so a photo keeps its detail when shown big.
  bool TakePicture(Host& host, const std::vector<ObjectRef>& subjects, const Rect2& area,
                   std::string& png, std::string& error) override;

  // Draws the host's current state offscreen at the screenshot size and
  // reads it back; false (with a reason in `error`) when GL fails.
  bool RenderImage(Host& host, gl::Image& out, gl::FrameStats* stats = nullptr);
  // Window mode: draws what changed into the game area and shows it; shows
  // nothing new (and returns false) when the frame repeats the last one.
  bool DrawToWindow(Host& host, gl::FrameStats* stats = nullptr);
  // The next DrawToWindow draws and shows the whole frame (an exposed window).
  void RedrawAll() { game_.RedrawAll(); }
  // Frames shown in the window so far (frames that repeated are not).
  int64_t framesShown() const { return framesShown_; }

  // Offscreen image size (default 600 × 900, the game's design size).
  void SetImageSize(int w, int h) {
    imageW_ = w;
    imageH_ = h;
  }
  GlWindow& window() { return *window_; }
  EventPump& pump() { return pump_; }
  gl::Renderer& renderer() { return renderer_; }
  gl::DebugInfo debug;
  const std::string& lastError() const { return error_; }

 private:
  explicit SdlPresenter(Mode m) : mode_(m) {}
  Mode mode_;
  std::unique_ptr<GlWindow> window_;  // first in, last out: GL objects die before the context
  gl::Renderer renderer_;
  gl::Framebuffer fbo_;
  gl::GameArea game_;  // window mode: the game area, kept between frames
  int64_t framesShown_ = 0;
  EventPump pump_;
  int imageW_ = 600, imageH_ = 900;
  std::string error_;
};

}  // namespace dk::sdl
