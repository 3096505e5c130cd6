// GlWindow: one SDL window with its GL ES context (3.0, falling back to 2.0,
// with an 8-bit stencil), and the letterbox that keeps the game area 2:3.
// A closed window is hidden and kept for the next one of its kind (see .cpp).
#pragma once

#include <SDL.h>

#include <string>

#include "platform/gl/Letterbox.hpp"

namespace dk::sdl {

using gl::FitPortrait;
using gl::Letterbox;

struct WindowOptions {
  int width = 600, height = 900;
  bool hidden = false;  // offscreen rendering for screenshots and tests
  std::string title = "Dessert Kitchen";
};

class GlWindow {
 public:
  // Creates the window and context and loads GL; check ok() / error().
  explicit GlWindow(const WindowOptions& o);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  void MakeCurrent();
  void Swap();
  // Drawable size in pixels (larger than the window size on high-DPI screens).
  void DrawableSize(int& w, int& h) const;
  // Drawable pixels per window coordinate (pointer events come in the latter).
  float PixelRatio() const;
  SDL_Window* window() const { return window_; }
  int glesMajor() const { return major_; }
  const std::string& driverInfo() const { return info_; }

 private:
  void Describe();
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool hidden_ = false, videoInit_ = false;
  int major_ = 0;
  std::string error_, info_;
};

}  // namespace dk::sdl
