/*
 * Packs images into GL textures and hands out texture coordinates for them. Add premultiplies the
 * pixels, finds room through Place or opens a page through NewPage, then uploads. Space is only
 * ever handed out, never taken back one image at a time; Clear drops everything at once. The GL
 * context must be current for each of these except Place.
 */
#include "platform/gl/Atlas.hpp"

#include <algorithm>

#include "platform/gl/GlApi.hpp"

namespace dk::gl {

namespace {
// Empty pixels kept on each side of an image, since linear filtering also reads the neighbouring
// texels.
constexpr int kGutter = 2;
}

Atlas::Atlas(int pageSize) : size_(pageSize) {}

Atlas::~Atlas() {
  Clear();
}

void Atlas::Clear() {
  if (!pages_.empty()) ++changes_;
  for (Page& p : pages_)
    if (p.texture) gl.DeleteTextures(1, &p.texture);
  pages_.clear();
}

// Counts whole shelves, even half-filled ones: shelves reaching 512 on a single 2048 page give
// 0.25. Textures made for one image are left out.
float Atlas::Usage() const {
  if (pages_.empty()) return 0;
  double used = 0, total = 0;
  for (const Page& p : pages_) {
    if (p.single) continue;
    used += p.nextY;
    total += p.h;
  }
  return total > 0 ? float(used / total) : 0;
}

Atlas::Page* Atlas::NewPage(int w, int h, bool single) {
  GLint maxSize = 0;
  gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // A limit of 0 means GL gave no answer; the error test after the upload then decides.
  if (maxSize > 0 && (w > maxSize || h > maxSize)) return nullptr;
  Page p;
  p.w = w;
  p.h = h;
  p.single = single;
  gl.GenTextures(1, &p.texture);
  gl.BindTexture(GL_TEXTURE_2D, p.texture);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Cleared, so gutters sample as transparent.
  std::vector<uint8_t> zero(size_t(w) * size_t(h) * 4, 0);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero.data());
  // A texture too big for memory shows only as a GL error, so the page joins the list after this
  // test.
  if (gl.GetError() != GL_NO_ERROR) {
    gl.DeleteTextures(1, &p.texture);
    return nullptr;
  }
  ++changes_;
  pages_.push_back(std::move(p));
  // Points into a vector, so it is valid only until the next page is added.
  return &pages_.back();
}

bool Atlas::Place(Page& p, int w, int h, int& x, int& y) {
  // The first shelf tall enough (and not much taller) with room on its right.
  for (Shelf& s : p.shelves) {
    // An image must fill at least three quarters of the shelf's height: a shelf of 100 takes
    // heights from 75 to 100, and one of 74 looks further.
    if (h <= s.h && h * 4 >= s.h * 3 && s.x + w <= p.w) {
      x = s.x;
      y = s.y;
      s.x += w;
      return true;
    }
  }
  if (p.nextY + h > p.h || w > p.w) return false;
  // The new shelf's free space starts at w, as this image takes its left end.
  p.shelves.push_back({p.nextY, h, w});
  x = 0;
  y = p.nextY;
  p.nextY += h;
  return true;
}

bool Atlas::Add(const Image& image, AtlasRegion& out) {
  const int w = image.w, h = image.h;
  // A buffer shorter than w x h x 4 bytes is refused, since the loop below reads that much.
  if (w <= 0 || h <= 0 || image.rgba.size() < size_t(w) * size_t(h) * 4) return false;
  // Premultiplied, so that filtering at transparent edges never darkens.
  std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = image.rgba.data() + size_t(y) * size_t(w) * 4;
    uint8_t* dst = pixels.data() + size_t(y) * size_t(w) * 4;
    for (int x = 0; x < w; ++x, src += 4, dst += 4) {
      unsigned a = src[3];
      // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
      // would give 100.
      dst[0] = uint8_t((src[0] * a + 127) / 255);
      dst[1] = uint8_t((src[1] * a + 127) / 255);
      dst[2] = uint8_t((src[2] * a + 127) / 255);
      dst[3] = uint8_t(a);
    }
  }

  const int bw = w + 2 * kGutter, bh = h + 2 * kGutter;
  Page* page = nullptr;
  int x = 0, y = 0;
  // The gutters count: on a 2048 page an image 2044 wide still fits, and one of 2045 gets its own
  // texture.
  if (bw > size_ || bh > size_) {
    page = NewPage(bw, bh, true);
    if (page) page->nextY = bh;
  } else {
    for (Page& p : pages_)
      if (!p.single && Place(p, bw, bh, x, y)) {
        page = &p;
        break;
      }
    if (!page) {
      page = NewPage(size_, size_, false);
      if (page && !Place(*page, bw, bh, x, y)) page = nullptr;
    }
  }
  if (!page) return false;
  gl.BindTexture(GL_TEXTURE_2D, page->texture);
  // Rows are w x 4 bytes, so an alignment of 4 never adds padding.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Only the inner rectangle is written; the gutter keeps the zeros from NewPage.
  gl.TexSubImage2D(GL_TEXTURE_2D, 0, x + kGutter, y + kGutter, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
  ++changes_;
  out.texture = page->texture;
  out.opacity = MeasureOpacity(pixels.data(), w, h);
  out.w = w;
  out.h = h;
  // The coordinates leave out the gutter: an image 100 wide at x 0 of a 2048 page spans 2/2048 to
  // 102/2048.
  out.u0 = float(x + kGutter) / float(page->w);
  out.v0 = float(y + kGutter) / float(page->h);
  out.u1 = float(x + kGutter + w) / float(page->w);
  out.v1 = float(y + kGutter + h) / float(page->h);
  return true;
}

}  // namespace dk::gl
