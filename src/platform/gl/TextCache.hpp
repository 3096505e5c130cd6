// TextCache: text labels rasterised by the shell's font decoder into an atlas of their own,
// each in the shipped font of its script (Latin, Arabic laid out right to left, Chinese),
// so that the labels of a canvas draw together. Labels are white and take
// their colour from the tint. The atlas is emptied between frames once it
// fills up (labels that change every frame, such as counters, keep it busy).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/gl/Atlas.hpp"

namespace dk::gl {

TextAlign ParseAlign(const std::string& s);

// The script a label is drawn in: its first letter that is not Latin picks it.
enum class TextScript { Latin, Arabic, Han };
TextScript ScriptOf(const std::string& utf8);
struct ScriptFont {
  const char* file;  // under <content>/fonts/
  bool rightToLeft;
};
const ScriptFont& FontOf(TextScript script);

class TextCache {
 public:
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label fonts are those of <content>/fonts/ (TextFonts), and only those.
  void SetContentDir(const std::string& dir);
  // Call before the labels of a frame are requested.
  void BeginFrame();
  // The label at `pixelSize` (glyph size in target pixels), or nullptr when
  // the text is empty or no font can be opened (warned once).
  const AtlasRegion* Get(const std::string& text, int pixelSize, TextAlign align);

 private:
  gl::Font* Font(TextScript script, int pixelSize);
  std::unique_ptr<Atlas> atlas_;
  std::string contentDir_ = "content";
  std::map<TextScript, bool> fontMissing_;
  std::map<std::pair<TextScript, int>, std::unique_ptr<gl::Font>> fonts_;
  std::unordered_map<std::string, AtlasRegion> labels_;
};

}  // namespace dk::gl
