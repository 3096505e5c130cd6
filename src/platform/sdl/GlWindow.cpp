#include "platform/sdl/GlWindow.hpp"

#include <algorithm>
#include <vector>

#include "platform/gl/GlApi.hpp"

namespace dk::sdl {

using gl::gl;

namespace {

void SetContextAttributes(int major) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Shrinks the default size to fit the screen, keeping 2:3.
void FitToDisplay(int& w, int& h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  int maxH = usable.h * 9 / 10;
  if (h > maxH) {
    h = maxH;
    w = h * 2 / 3;
  }
}

// Windows and contexts live as long as the process: tearing a GL driver down
// is slow and, in some drivers, leaks. A closed window waits here, hidden, for
// the next one of its kind.
struct Parked {
  SDL_Window* window;
  SDL_GLContext context;
  bool hidden;
  int major;
};
bool VisibleDriver() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

std::vector<Parked>& Pool() {
  static auto* pool = new std::vector<Parked>;  // never destroyed, like the driver
  return *pool;
}

}  // namespace

GlWindow::GlWindow(const WindowOptions& o) {
  int w = o.width, h = o.height;
  auto& pool = Pool();
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].hidden != o.hidden) continue;
    window_ = pool[i].window;
    context_ = pool[i].context;
    major_ = pool[i].major;
    hidden_ = o.hidden;
    pool.erase(pool.begin() + long(i));
    if (!o.hidden) FitToDisplay(w, h);
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowTitle(window_, o.title.c_str());
    if (!o.hidden) SDL_ShowWindow(window_);
    SDL_GL_MakeCurrent(window_, context_);
    Describe();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no video driver could start: ") + SDL_GetError();
    return;
  }
  // SDL falls back to its invisible drivers when it reaches no display; a
  // window nobody can see is no window. Asked on this very start of the
  // driver: an X server with no client left resets, so a probe that
  // connected and left could find it there and this start find it gone.
  if (!o.hidden && !SDL_getenv("SDL_VIDEODRIVER") && !VisibleDriver()) {
    error_ = "no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  videoInit_ = true;
  hidden_ = o.hidden;
  if (!o.hidden) FitToDisplay(w, h);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  for (int major : {3, 2}) {
    SetContextAttributes(major);
    if (!window_) {
      window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                 h, flags);
      if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
      }
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_) {
      major_ = major;
      break;
    }
    error_ = std::string("cannot create a GL ES context: ") + SDL_GetError();
  }
  if (!context_) return;
  SDL_GL_MakeCurrent(window_, context_);
  const char* missing = nullptr;
  if (!gl::LoadGl(&SDL_GL_GetProcAddress, &missing, major_)) {
    error_ = std::string("the GL ES driver lacks ") + (missing ? missing : "an entry point");
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    return;
  }
  error_.clear();
  // Vsync when the driver offers it; the frame loop paces itself otherwise.
  if (!o.hidden) SDL_GL_SetSwapInterval(1);
  Describe();
}

void GlWindow::Describe() {
  auto str = [](GLenum e) {
    const GLubyte* s = gl.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  info_ = str(GL_VERSION) + " on " + str(GL_RENDERER) + " (" + SDL_GetCurrentVideoDriver() + ")";
}

GlWindow::~GlWindow() {
  if (context_) {
    SDL_HideWindow(window_);
    Pool().push_back({window_, context_, hidden_, major_});
  } else {
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void GlWindow::MakeCurrent() {
  if (context_) SDL_GL_MakeCurrent(window_, context_);
}

void GlWindow::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void GlWindow::DrawableSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
}

float GlWindow::PixelRatio() const {
  if (!window_) return 1;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return ww > 0 ? float(dw) / float(ww) : 1.0f;
}

}  // namespace dk::sdl
