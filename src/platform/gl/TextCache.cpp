#include "platform/gl/TextCache.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/base/Log.hpp"

namespace dk::gl {

namespace {
// The game ships its own label font, so that it looks the same on every
// system and never reads fonts from outside its content.
constexpr const char* kLabelFont = "/fonts/label.ttf";

// A regular file only: opening a FIFO there would stall the first label.
bool Readable(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

TextAlign ParseAlign(const std::string& s) {
  if (s == "left") return TextAlign::Left;
  if (s == "right") return TextAlign::Right;
  return TextAlign::Center;
}

TextCache::TextCache() : atlas_(std::make_unique<Atlas>(1024)) {}

TextCache::~TextCache() = default;

void TextCache::SetContentDir(const std::string& dir) {
  if (dir == contentDir_) return;
  contentDir_ = dir;
  fonts_.clear();
  fontPath_.clear();
  fontMissing_ = false;
  labels_.clear();
  atlas_->Clear();
}

void TextCache::BeginFrame() {
  if (atlas_->pageCount() > 1 || atlas_->Usage() > 0.75f) {
    labels_.clear();
    atlas_->Clear();
  }
}

Font* TextCache::Font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second.get();
  if (fontMissing_) return nullptr;
  if (fontPath_.empty()) {
    const std::string p = contentDir_ + kLabelFont;
    if (!Readable(p)) {
      fontMissing_ = true;
      LogWarn("text cannot be drawn: the content has no label font (" + p + ")");
      return nullptr;
    }
    fontPath_ = p;
  }
  std::string why;
  std::unique_ptr<gl::Font> f = GetDecoders().OpenFont(fontPath_, px, why);
  if (!f) {
    fontMissing_ = true;
    LogWarn("text cannot be drawn: " + fontPath_ + ": " + why);
    return nullptr;
  }
  return (fonts_[px] = std::move(f)).get();
}

const AtlasRegion* TextCache::Get(const std::string& text, int px, TextAlign align) {
  if (text.empty()) return nullptr;
  px = std::clamp(px, 4, 256);
  std::string key = text;
  key += '\x1f';
  key += std::to_string(px);
  key += char('0' + int(align));
  auto it = labels_.find(key);
  if (it != labels_.end()) return &it->second;
  gl::Font* f = Font(px);
  if (!f) return nullptr;
  Image s;
  if (!GetDecoders().Text(*f, text, align, s)) return nullptr;
  AtlasRegion r;
  if (!atlas_->Add(s, r)) return nullptr;
  return &labels_.emplace(std::move(key), r).first->second;
}

}  // namespace dk::gl
