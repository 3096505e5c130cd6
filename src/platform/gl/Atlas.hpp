// Atlas: packs RGBA images into a few large GL textures (shelf packing), so
// that sprites from one page draw in one batch. Images are stored with
// premultiplied alpha and a transparent gutter against filtering bleed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/Decoders.hpp"
#include "platform/gl/ImageOpacity.hpp"

namespace dk::gl {

struct AtlasRegion {
  uint32_t texture = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the image's top row
  int w = 0, h = 0;                      // pixels
  ImageOpacity opacity;                  // of the image's own pixels
};

class Atlas {
 public:
  explicit Atlas(int pageSize = 2048);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Copies `image` into a page; false when GL refuses.
  // Images larger than a page get a texture of their own.
  bool Add(const Image& image, AtlasRegion& out);
  // Frees every page; regions handed out before are void.
  void Clear();
  int pageCount() const { return int(pages_.size()); }
  // How full the pages are, 0..1 (shelf space taken over space available).
  float Usage() const;
  int pageSize() const { return size_; }
  // Counts every change to any atlas's pixels in this process, so that a
  // window that redraws only what moved knows when old pixels went stale.
  static uint64_t Changes() { return changes_; }

 private:
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    uint32_t texture = 0;
    int w = 0, h = 0;
    std::vector<Shelf> shelves;
    int nextY = 0;
    bool single = false;
  };
  bool Place(Page& p, int w, int h, int& x, int& y);
  Page* NewPage(int w, int h, bool single);
  int size_;
  std::vector<Page> pages_;
  static inline uint64_t changes_ = 0;
};

}  // namespace dk::gl
