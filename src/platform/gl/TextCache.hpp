// TextCache: text labels rasterised by the shell's font decoder into an atlas of their own,
// so that the labels of a canvas draw together. Labels are white and take
// their colour from the tint. The atlas is emptied between frames once it
// fills up (labels that change every frame, such as counters, keep it busy).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gl/Atlas.hpp"

namespace dk::gl {

TextAlign ParseAlign(const std::string& s);

class TextCache {
 public:
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label font is <content>/fonts/label.ttf, and only that file.
  void SetContentDir(const std::string& dir);
  // Call before the labels of a frame are requested.
  void BeginFrame();
  // The label at `pixelSize` (glyph size in target pixels), or nullptr when
  // the text is empty or no font can be opened (warned once).
  const AtlasRegion* Get(const std::string& text, int pixelSize, TextAlign align);

 private:
  gl::Font* Font(int pixelSize);
  std::unique_ptr<Atlas> atlas_;
  std::string contentDir_ = "content", fontPath_;
  bool fontMissing_ = false;
  std::map<int, std::unique_ptr<gl::Font>> fonts_;
  std::unordered_map<std::string, AtlasRegion> labels_;
};

}  // namespace dk::gl
