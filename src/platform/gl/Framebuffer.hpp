// Framebuffer: an offscreen colour + stencil target, and reading it back as
// an image (screenshots, the render tests, the bench).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dk::sdl {

// RGBA pixels, top row first.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The pixel at (x, y) from the top-left, as r g b a.
  const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * size_t(w) + x) * 4; }
};

// Writes `img` as a PNG; false (with SDL's reason in `error`) on failure.
bool SavePng(const Image& img, const std::string& path, std::string& error);

class Framebuffer {
 public:
  Framebuffer() = default;
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // (Re)creates the target at w × h; false with a reason when GL refuses.
  bool Ensure(int w, int h, std::string& error);
  uint32_t id() const { return fbo_; }
  uint32_t texture() const { return color_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Reads the whole target back (flipped so the top row comes first).
  Image Read() const;

 private:
  void Release();
  uint32_t fbo_ = 0, color_ = 0, stencil_ = 0;
  int w_ = 0, h_ = 0;
};

}  // namespace dk::sdl
