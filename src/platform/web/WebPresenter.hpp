// WebPresenter: the web shell's Presenter, on a WebGL 2 context (with a
// stencil buffer) of the page's canvas. In canvas mode it draws each frame
// of its host letterboxed onto the canvas, redrawing only what changed and
// leaving the canvas as it is when nothing did; on request (the bot) it
// draws only screenshots, each also shown on the canvas.
#pragma once

#include <emscripten/html5_webgl.h>

#include <memory>
#include <string>

#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GameArea.hpp"
#include "platform/gl/Renderer.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/web/WebInput.hpp"

namespace dk::web {

class WebPresenter : public Presenter {
 public:
  enum class Mode { Canvas, OnRequest };
  // A working renderer on the canvas `selector`, or nullptr with the reason.
  static std::unique_ptr<WebPresenter> Create(const char* selector, Mode mode, std::string& error);
  ~WebPresenter() override;

  void Attach(Host& host) override;
  bool SaveScreenshot(Host& host, const std::string& pngPath) override;
  // The album's picture: only `subjects`, drawn at twice the design size.
  bool TakePicture(Host& host, const std::vector<ObjectRef>& subjects, const Rect2& area,
                   std::string& png, std::string& error) override;

  // Draws what changed onto the canvas; false when the frame repeats the
  // one shown (the canvas keeps showing it).
  bool Show(Host& host);
  // Draws the host's frame offscreen at the image size and reads it back.
  bool RenderImage(Host& host, gl::Image& out, gl::FrameStats* stats = nullptr);
  // The canvas's drawable size now (the page sizes it to its CSS box times
  // the device pixel ratio).
  void CanvasSize(int& w, int& h) const;
  void SetImageSize(int w, int h) {
    imageW_ = w;
    imageH_ = h;
  }
  gl::Renderer& renderer() { return renderer_; }
  WebInput& input() { return input_; }
  int64_t framesShown() const { return framesShown_; }
  gl::DebugInfo debug;

 private:
  WebPresenter(const char* selector, Mode mode)
      : selector_(selector), mode_(mode), input_(selector) {}
  void SyncCanvas();
  std::string selector_;
  Mode mode_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  gl::Renderer renderer_;
  gl::Framebuffer fbo_;
  gl::GameArea game_;
  WebInput input_;
  int canvasW_ = 0, canvasH_ = 0;
  int64_t framesShown_ = 0;
  int imageW_ = 600, imageH_ = 900;
  std::string error_;
};

}  // namespace dk::web
