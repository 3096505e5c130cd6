#include "platform/gl/TextCache.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/base/Log.hpp"

namespace dk::gl {

namespace {
// The game ships its own label fonts, so that it looks the same on every
// system and never reads fonts from outside its content. Indexed by TextScript.
constexpr ScriptFont kFonts[] = {
    {"label.ttf", false},               // DejaVu Sans Bold: Latin (and Greek, Cyrillic)
    {"NotoSansArabic-Bold.ttf", true},  // shaped and laid out right to left
    {"wqy-microhei-zh.ttf", false},     // Simplified Chinese (tools/gen_fonts.py)
};

// The code point at `i` (advanced past it); malformed bytes read as themselves.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  const auto b = [&](size_t k) { return uint32_t(static_cast<unsigned char>(s[k])); };
  uint32_t c = b(i);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (i + size_t(extra) >= s.size()) extra = 0;
  if (extra) c &= 0x3Fu >> extra;
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (b(i + size_t(k)) & 0x3F);
  i += size_t(extra) + 1;
  return c;
}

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

TextScript ScriptOf(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t c = NextCodePoint(utf8, i);
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
      return TextScript::Arabic;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF))
      return TextScript::Han;
  }
  return TextScript::Latin;
}

const ScriptFont& FontOf(TextScript script) {
  return kFonts[int(script)];
}

TextCache::TextCache() : atlas_(std::make_unique<Atlas>(1024)) {}

TextCache::~TextCache() = default;

void TextCache::SetContentDir(const std::string& dir) {
  if (dir == contentDir_) return;
  contentDir_ = dir;
  fonts_.clear();
  fontMissing_.clear();
  labels_.clear();
  atlas_->Clear();
}

void TextCache::BeginFrame() {
  if (atlas_->pageCount() > 1 || atlas_->Usage() > 0.75f) {
    labels_.clear();
    atlas_->Clear();
  }
}

Font* TextCache::Font(TextScript script, int px) {
  auto it = fonts_.find({script, px});
  if (it != fonts_.end()) return it->second.get();
  if (fontMissing_[script]) return nullptr;
  const ScriptFont& sf = FontOf(script);
  const std::string path = contentDir_ + "/fonts/" + sf.file;
  if (!Readable(path)) {
    fontMissing_[script] = true;
    LogWarn("text cannot be drawn: the content has no label font (" + path + ")");
    return nullptr;
  }
  std::string why;
  std::unique_ptr<gl::Font> f = GetDecoders().OpenFont(path, px, why);
  if (!f) {
    fontMissing_[script] = true;
    LogWarn("text cannot be drawn: " + path + ": " + why);
    return nullptr;
  }
  if (sf.rightToLeft) GetDecoders().SetRightToLeft(*f);
  return (fonts_[{script, px}] = std::move(f)).get();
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
  gl::Font* f = Font(ScriptOf(text), px);
  if (!f) return nullptr;
  Image s;
  if (!GetDecoders().Text(*f, text, align, s)) return nullptr;
  AtlasRegion r;
  if (!atlas_->Add(s, r)) return nullptr;
  return &labels_.emplace(std::move(key), r).first->second;
}

}  // namespace dk::gl
