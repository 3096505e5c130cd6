#include "platform/sdl/TextCache.hpp"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/base/Log.hpp"

namespace dk::sdl {

namespace {
const char* kSystemFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

bool Readable(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}
}  // namespace

TextAlign ParseAlign(const std::string& s) {
  if (s == "left") return TextAlign::Left;
  if (s == "right") return TextAlign::Right;
  return TextAlign::Center;
}

TextCache::TextCache() : atlas_(std::make_unique<Atlas>(1024)) {}

TextCache::~TextCache() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfInit_) TTF_Quit();
}

void TextCache::SetContentDir(const std::string& dir) {
  if (dir == contentDir_) return;
  contentDir_ = dir;
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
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

TTF_Font* TextCache::Font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  if (fontMissing_) return nullptr;
  if (!ttfInit_) {
    if (TTF_Init() != 0) {
      fontMissing_ = true;
      LogWarn(std::string("text cannot be drawn: ") + TTF_GetError());
      return nullptr;
    }
    ttfInit_ = true;
  }
  if (fontPath_.empty()) {
    for (const std::string& p : {contentDir_ + "/fonts/label.ttf", std::string(kSystemFonts[0]),
                                 std::string(kSystemFonts[1])})
      if (Readable(p)) {
        fontPath_ = p;
        break;
      }
    if (fontPath_.empty()) {
      fontMissing_ = true;
      LogWarn("text cannot be drawn: no font in " + contentDir_ +
              "/fonts/label.ttf nor the DejaVu fonts (fonts-dejavu-core)");
      return nullptr;
    }
  }
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
  if (!f) {
    fontMissing_ = true;
    LogWarn("text cannot be drawn: " + fontPath_ + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_[px] = f;
  return f;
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
  TTF_Font* f = Font(px);
  if (!f) return nullptr;
  TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  AtlasRegion r;
  bool ok = atlas_->Add(s, r);
  SDL_FreeSurface(s);
  if (!ok) return nullptr;
  return &labels_.emplace(std::move(key), r).first->second;
}

}  // namespace dk::sdl
