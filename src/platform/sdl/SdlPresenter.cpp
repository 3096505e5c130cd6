/*
 * Joins a GL window, a renderer and a framebuffer into a presenter. Attach hooks DrawToWindow into
 * the host's render phase in window mode; screenshots and pictures are drawn on request into the
 * framebuffer and read back. Each drawing path first makes its own window's context current, since
 * another window may have been used in between. Failures leave their reason in error_ or in the
 * caller's string.
 */
#include "platform/sdl/SdlPresenter.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/PictureCut.hpp"
#include "platform/host/Host.hpp"
#include "platform/sdl/SdlDecoders.hpp"

namespace dk::sdl {

using gl::gl;

namespace {

std::unique_ptr<GlWindow> OpenWindow(bool hidden, std::string& error) {
  WindowOptions wo;
  wo.hidden = hidden;
  auto w = std::make_unique<GlWindow>(wo);
  if (!w->ok()) {
    error = w->error();
    return nullptr;
  }
  return w;
}

}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::Create(Mode mode, std::string& error) {
  std::unique_ptr<SdlPresenter> p(new SdlPresenter(mode));
  bool offscreen = mode == Mode::Offscreen;
  // An SDL_VIDEODRIVER set by the user wins: no hint is given and there is no second attempt.
  bool chooseDriver = offscreen && !SDL_getenv("SDL_VIDEODRIVER");
  // Offscreen needs no display at all; a hidden window on the usual driver is the fallback.
  if (chooseDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  p->window_ = OpenWindow(offscreen, error);
  if (!p->window_ && chooseDriver) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    std::string first = error;
    p->window_ = OpenWindow(true, error);
    // Both reasons are reported, that of the offscreen driver first.
    if (!p->window_) error = first + "; " + error;
  }
  // The hint holds for the whole process and would otherwise steer later windows to the offscreen
  // driver.
  if (chooseDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!p->window_) return nullptr;
  UseSdlDecoders();
  if (!p->renderer_.Init(error)) return nullptr;
  return p;
}

SdlPresenter::~SdlPresenter() {
  // The members are destroyed after this body, and their GL objects can only be deleted in their
  // own context. The window is null when Create failed to open one.
  if (window_) window_->MakeCurrent();
}

void SdlPresenter::Attach(Host& host) {
  if (mode_ != Mode::Window) return;  // offscreen draws on request only
  game_.RedrawAll();
  // The callback keeps this presenter and the host by address, so the presenter must live as long
  // as the host still renders.
  host.AddSystem(Phase::Render, [this, &host](float) { DrawToWindow(host); });
}

bool SdlPresenter::DrawToWindow(Host& host, gl::FrameStats* stats) {
  window_->MakeCurrent();
  int dw = 0, dh = 0;
  window_->DrawableSize(dw, dh);
  // Must come before area() is read, so that the letterbox fits the present window size.
  pump_.SetDrawable(dw, dh, window_->PixelRatio());
  const Letterbox& box = pump_.area();
  host.input().screenSize = {float(box.w), float(box.h)};
  std::optional<gl::FrameStats> drawn;
  if (!game_.Present(renderer_, host, box, dw, dh, window_->glesMajor() >= 3, debug, drawn,
                     error_)) {
    // False means either a repeated frame or a failure; only a failure has a text to log.
    if (!error_.empty()) LogWarn("cannot draw the window: " + error_);
    return false;
  }
  window_->Swap();
  ++framesShown_;
  if (drawn) debug.drawCalls = drawn->drawCalls;
  if (stats && drawn) *stats = *drawn;
  return true;
}

bool SdlPresenter::RenderImage(Host& host, gl::Image& out, gl::FrameStats* stats) {
  window_->MakeCurrent();
  if (!fbo_.Ensure(imageW_, imageH_, error_)) return false;
  gl::RenderTarget t{fbo_.id(), 0, 0, imageW_, imageH_};
  gl::FrameStats s = renderer_.Draw(host, t, debug);
  debug.drawCalls = s.drawCalls;
  if (stats) *stats = s;
  out = fbo_.Read();
  // Later drawing goes to the window again, not into the image.
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

bool SdlPresenter::SaveScreenshot(Host& host, const std::string& path) {
  if (mode_ == Mode::Window) {
    // What the child sees: the game area at the window's resolution.
    const Letterbox& box = pump_.area();
    // An area still empty leaves the earlier size in place. The new size also holds for later
    // RenderImage calls.
    if (box.w > 0 && box.h > 0) SetImageSize(box.w, box.h);
  }
  gl::Image img;
  if (!RenderImage(host, img)) {
    LogWarn("screenshot " + path + " failed: " + error_);
    return false;
  }
  if (!gl::SavePng(img, path, error_)) {
    LogWarn("screenshot failed: " + ShownText(error_, kContentErrorCap));
    return false;
  }
  LogDebug("screenshot " + path);
  return true;
}

bool SdlPresenter::TakePicture(Host& host, const std::vector<ObjectRef>& subjects,
                               const Rect2& area, std::string& png, std::string& error) {
  window_->MakeCurrent();
  const bool taken = gl::TakeWorldPicture(renderer_, fbo_, host, subjects, area, png, error);
  // Runs whether or not the picture succeeded, so the next window frame is drawn whole.
  RedrawAll();
  return taken;
}

}  // namespace dk::sdl
