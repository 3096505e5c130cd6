// Framebuffer: an offscreen colour + stencil target, and reading it back as
// an image (screenshots, the render tests, the bench).
#pragma once

#include <cstdint>
#include <string>

#include "platform/gl/Decoders.hpp"

namespace dk::gl {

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

}  // namespace dk::gl
