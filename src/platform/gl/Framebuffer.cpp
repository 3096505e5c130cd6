/*
 * Owns an offscreen colour texture with a stencil renderbuffer and reads its pixels back. Ensure
 * builds the GL objects or keeps them when the size matches, and Release deletes them and zeroes
 * the ids, which is how the other methods know there is no target. All calls go through the `gl`
 * table, so it must be loaded and the context current, even when a built target is destroyed.
 */
#include "platform/gl/Framebuffer.hpp"

#include <cstring>
#include <vector>

#include "platform/gl/GlApi.hpp"

namespace dk::gl {

#ifndef GL_DEPTH24_STENCIL8_OES
#define GL_DEPTH24_STENCIL8_OES 0x88F0
#endif

Framebuffer::~Framebuffer() {
  Release();
}

// Zero ids are skipped, so this can run twice, on a half-built target, or before GL is loaded if
// nothing was built.
void Framebuffer::Release() {
  if (fbo_) gl.DeleteFramebuffers(1, &fbo_);
  if (color_) gl.DeleteTextures(1, &color_);
  if (stencil_) gl.DeleteRenderbuffers(1, &stencil_);
  fbo_ = color_ = stencil_ = 0;
  w_ = h_ = 0;
}

bool Framebuffer::Ensure(int w, int h, std::string& error) {
  // The same size keeps the pixels; a new size starts with undefined ones.
  if (fbo_ && w == w_ && h == h_) return true;
  Release();
  gl.GenTextures(1, &color_);
  gl.BindTexture(GL_TEXTURE_2D, color_);
  // The default minifying filter expects mipmaps, which this texture lacks, and ES 2.0 samples
  // sizes that are not powers of two only with clamped edges.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl.GenFramebuffers(1, &fbo_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  // Packed depth-stencil is the form most drivers accept (core in ES 3.0, an
  // extension on 2.0); a plain 8-bit stencil is the fallback.
  gl.GenRenderbuffers(1, &stencil_);
  gl.BindRenderbuffer(GL_RENDERBUFFER, stencil_);
  bool complete = false;
  for (GLenum format : {GLenum(GL_DEPTH24_STENCIL8_OES), GLenum(GL_STENCIL_INDEX8)}) {
    // Older errors are drained so that the check below sees only this format's failure.
    while (gl.GetError() != GL_NO_ERROR) {
    }
    gl.RenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    if (gl.GetError() != GL_NO_ERROR) continue;
    bool packed = format != GL_STENCIL_INDEX8;
    // For the plain stencil, 0 detaches the depth attachment a rejected packed attempt may have
    // left.
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                               packed ? stencil_ : 0);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      complete = true;
      break;
    }
  }
  // The default framebuffer ends up bound, whatever was bound before.
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    error = "the GL driver offers no offscreen target with a stencil buffer";
    return false;
  }
  w_ = w;
  h_ = h;
  return true;
}

Image Framebuffer::Read() const {
  Image img;
  // Without a target the image stays 0 × 0, which the free function SavePng refuses.
  if (!fbo_) return img;
  img.w = w_;
  img.h = h_;
  img.rgba.resize(size_t(w_) * size_t(h_) * 4);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl.ReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL rows run bottom-up; images and PNGs top-down.
  const size_t row = size_t(w_) * 4;
  std::vector<uint8_t> tmp(row);
  // With 5 rows, 0 swaps with 4 and 1 with 3; row 2 stays.
  for (int y = 0; y < h_ / 2; ++y) {
    uint8_t* a = img.rgba.data() + size_t(y) * row;
    uint8_t* b = img.rgba.data() + size_t(h_ - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return img;
}

}  // namespace dk::gl
