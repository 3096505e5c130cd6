/*
 * Draws a host's frames with WebGL, either onto the page's canvas or into an offscreen framebuffer
 * that is read back as an image. Create builds the context and renderer; Attach then makes Show
 * run in the host's render phase, while screenshots and album pictures are made on call. All of
 * these share one renderer and one context, which each path makes current before drawing.
 * Offscreen work and canvas resizes are followed by RedrawAll where the canvas has to be drawn
 * afresh.
 */
#include "platform/web/WebPresenter.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/base/Log.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/PictureCut.hpp"
#include "platform/host/Host.hpp"
#include "platform/web/WebDecoders.hpp"

namespace dk::web {

using gl::gl;

std::unique_ptr<WebPresenter> WebPresenter::Create(const char* selector, Mode mode,
                                                   std::string& error) {
  std::unique_ptr<WebPresenter> p(new WebPresenter(selector, mode));
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.stencil = EM_TRUE;
  a.depth = EM_FALSE;
  a.alpha = EM_FALSE;
  a.antialias = EM_FALSE;  // the renderer smooths its own edges
  a.preserveDrawingBuffer = EM_FALSE;
  p->context_ = emscripten_webgl_create_context(selector, &a);
  // Emscripten reports failure as zero or a negative code, so only a positive handle is a context.
  if (p->context_ <= 0) {
    error = "this browser gives the page no WebGL 2 context with a stencil buffer";
    return nullptr;
  }
  // Must come before LoadGl and the renderer's Init, which work on the current context.
  emscripten_webgl_make_context_current(p->context_);
  const char* missing = nullptr;
  if (!gl::LoadGl(&emscripten_webgl_get_proc_address, &missing, 3)) {
    error = std::string("WebGL lacks ") + (missing ? missing : "an entry point");
    return nullptr;
  }
  UseWebDecoders();
  if (!p->renderer_.Init(error)) return nullptr;
  return p;
}

WebPresenter::~WebPresenter() {
  // This body runs before the members are destroyed, so any GL calls their destructors make reach
  // this context.
  if (context_ > 0) emscripten_webgl_make_context_current(context_);
}

void WebPresenter::CanvasSize(int& w, int& h) const {
  w = h = 0;
  emscripten_get_canvas_element_size(selector_.c_str(), &w, &h);
}

// Runs on each Show even at an unchanged size, because SetCanvas also counts down the held back
// button. A canvas 1200 pixels wide in a 600 pixel CSS box gives ratio 2; a box without width
// gives 1.
void WebPresenter::SyncCanvas() {
  int w = 0, h = 0;
  CanvasSize(w, h);
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH);
  if (w != canvasW_ || h != canvasH_) game_.RedrawAll();  // a resize clears the canvas
  canvasW_ = w;
  canvasH_ = h;
  input_.SetCanvas(w, h, cssW > 0 ? float(double(w) / cssW) : 1.0f);
}

void WebPresenter::Attach(Host& host) {
  // On request the bot drives the input, and its hosts come and go.
  if (mode_ != Mode::Canvas) return;
  input_.SetHost(&host);
  game_.RedrawAll();
  // The system captures both this presenter and the host by reference, so the presenter must
  // outlive the host's last frame.
  host.AddSystem(Phase::Render, [this, &host](float) { Show(host); });
}

bool WebPresenter::Show(Host& host) {
  emscripten_webgl_make_context_current(context_);
  // Comes before Present, which takes the area and canvas size refreshed here.
  SyncCanvas();
  std::optional<gl::FrameStats> drawn;
  if (!game_.Present(renderer_, host, input_.area(), canvasW_, canvasH_, true, debug, drawn,
                     error_)) {
    if (!error_.empty()) LogWarn("cannot draw the page: " + error_);
    return false;
  }
  if (++framesShown_ == 1)
    // clang-format off
    EM_ASM({
      if (Module.dkFirstFrame) Module.dkFirstFrame(performance.now());
    });
  // clang-format on
  if (drawn) debug.drawCalls = drawn->drawCalls;
  return true;
}

bool WebPresenter::RenderImage(Host& host, gl::Image& out, gl::FrameStats* stats) {
  emscripten_webgl_make_context_current(context_);
  if (!fbo_.Ensure(imageW_, imageH_, error_)) return false;
  gl::RenderTarget t{fbo_.id(), 0, 0, imageW_, imageH_};
  gl::FrameStats s = renderer_.Draw(host, t, debug);
  if (stats) *stats = s;
  out = fbo_.Read();
  // Binds the canvas's own framebuffer again, so later drawing does not land in the offscreen one.
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

bool WebPresenter::SaveScreenshot(Host& host, const std::string& path) {
  gl::Image img;
  if (!RenderImage(host, img)) {
    LogWarn("screenshot " + path + " failed: " + error_);
    return false;
  }
  if (!gl::SavePng(img, path, error_)) {
    LogWarn("screenshot failed: " + error_);
    return false;
  }
  // The bot's moments show on the page too.
  if (mode_ == Mode::OnRequest) {
    // No render system is attached in this mode, so the canvas changes only here; RedrawAll keeps
    // Show from skipping the frame as a repeat.
    game_.RedrawAll();
    Show(host);
  }
  return true;
}

bool WebPresenter::TakePicture(Host& host, const std::vector<ObjectRef>& subjects,
                               const Rect2& area, std::string& png, std::string& error) {
  emscripten_webgl_make_context_current(context_);
  const bool taken = gl::TakeWorldPicture(renderer_, fbo_, host, subjects, area, png, error);
  // Done even when the picture failed, since the shared renderer may have been used by then.
  game_.RedrawAll();
  return taken;
}

}  // namespace dk::web
