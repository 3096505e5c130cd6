/*
 * Turns sprite names into atlas regions with world sizes, keeping each result, failures included,
 * until it is cleared. Get checks the name, then Load decodes either a content file through
 * DecodeSprite or an album photo through LoadPhoto, and adds the pixels to the atlas. The kept
 * entries and the built-in images point into that one atlas, so Clear drops them all together; a
 * changed content folder or density calls it, and so can a new scene.
 */
#include "platform/gl/SpriteLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentNames.hpp"
#include "platform/content/SpriteFile.hpp"
#include "platform/host/Host.hpp"
#include "platform/services/Album.hpp"

namespace dk::gl {

namespace {

// The value of attribute `name` inside `tag`, or "" when absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // A match counts only after whitespace and before an equals sign, so looking for width passes
    // over the tail of stroke-width, which follows a hyphen.
    bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                 tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (startsWord && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        size_t end = tag.find(tag[q], q + 1);
        // A value whose quote is never closed is not returned; the search moves on past this
        // match.
        if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    at += name.size();
  }
  return {};
}

// A length in px; percentages and other relative units do not count.
bool Length(std::string_view v, float& out) {
  if (v.empty() || v.find('%') != std::string_view::npos) return false;
  std::string s(v);
  char* end = nullptr;
  // strtof stops at the first character that is not part of a number, so "120px" gives 120. Zero,
  // negative and non-finite values are refused below, since callers divide by these sizes or scale
  // with them.
  out = std::strtof(s.c_str(), &end);
  return end != s.c_str() && std::isfinite(out) && out > 0;
}

// Reads the size of the PNG `rw` from its header without decoding the
// pixels and rewinds it; false when it is not a PNG.
bool PngSize(std::istream& rw, int& w, int& h) {
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20, both big-endian.
  unsigned char head[24];
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  bool png = rw.read(reinterpret_cast<char*>(head), sizeof head) &&
             std::equal(kSignature, kSignature + 8, head) &&
             std::equal(head + 12, head + 16, "IHDR");
  if (!png) return false;
  auto be32 = [&](int at) {
    return int64_t(head[at]) << 24 | int64_t(head[at + 1]) << 16 | int64_t(head[at + 2]) << 8 |
           int64_t(head[at + 3]);
  };
  // The sum is made in 64 bits and capped, so a claimed side above INT32_MAX stays a large
  // positive int and fails the caller's size limit instead of turning negative.
  w = int(std::min<int64_t>(be32(16), INT32_MAX));
  h = int(std::min<int64_t>(be32(20), INT32_MAX));
  return bool(rw.seekg(0));
}

Image NewRgba(int w, int h) {
  Image img;
  img.w = w;
  img.h = h;
  img.rgba.assign(size_t(w) * size_t(h) * 4, 0);
  return img;
}

void Put(Image& s, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* p = s.rgba.data() + (size_t(y) * size_t(s.w) + size_t(x)) * 4;
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

}  // namespace

bool SvgDesignSize(std::string_view svg, float& w, float& h) {
  size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = svg.find('>', open);
  std::string_view tag =
      svg.substr(open, close == std::string_view::npos ? svg.npos : close - open);
  // When only one of the two is usable, both are taken from the viewBox, which overwrites whatever
  // was already stored: "0 0 200 100" gives 200 x 100.
  if (Length(Attribute(tag, "width"), w) && Length(Attribute(tag, "height"), h)) return true;
  std::string box(Attribute(tag, "viewBox"));
  float x = 0, y = 0;
  if (!box.empty() && std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4)
    return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0;
  return false;
}

SpriteLibrary::SpriteLibrary() : atlas_(std::make_unique<Atlas>()) {}

void SpriteLibrary::SetContentDir(const std::string& dir) {
  // The renderer calls this every frame, so an unchanged folder must return here or the atlas
  // would be rebuilt each time.
  if (dir == contentDir_) return;
  contentDir_ = dir;
  warned_.clear();
  Clear();
}

void SpriteLibrary::NewScene() {
  // Sprites of earlier scenes spread a scene over several pages (and batches);
  // starting afresh packs the new scene's sprites together again.
  // Album photos are large and can be replaced under the same name (one
  // deleted, the next taken in the same minute): they are read afresh.
  if (atlas_->pageCount() > 1 || havePhotos_) Clear();
}

void SpriteLibrary::SetDensity(float ppu) {
  // Quarter steps, so small window resizes keep the rasterised sprites.
  float q = std::round(std::clamp(ppu, 25.0f, 400.0f) / 25.0f) * 25.0f;
  if (q == density_) return;
  density_ = q;
  Clear();
}

void SpriteLibrary::ForgetWarnings() {
  warned_.clear();
  // Only the entries that stand for failures go, so that Get tries their files again; sprites that
  // loaded keep their atlas regions.
  for (auto it = sprites_.begin(); it != sprites_.end();)
    it = it->second.placeholder ? sprites_.erase(it) : std::next(it);
}

void SpriteLibrary::Clear() {
  havePhotos_ = false;
  sprites_.clear();
  atlas_->Clear();
  // The built-in images were in the atlas too, so they have to be made again before their regions
  // are next used. References handed out by Get are dead after this.
  builtins_ = false;
}

void SpriteLibrary::MakeBuiltins() {
  if (builtins_) return;
  builtins_ = true;
  {
    Image s = NewRgba(8, 8);
    std::fill(s.rgba.begin(), s.rgba.end(), uint8_t(255));
    atlas_->Add(s, white_.region);
    // Sample the middle only, so filtering never reaches the gutter.
    float du = (white_.region.u1 - white_.region.u0) * 0.375f;
    float dv = (white_.region.v1 - white_.region.v0) * 0.375f;
    white_.region.u0 += du;
    white_.region.u1 -= du;
    white_.region.v0 += dv;
    white_.region.v1 -= dv;
  }
  {
    Image s = NewRgba(32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        float dx = (float(x) + 0.5f - 16) / 16, dy = (float(y) + 0.5f - 16) / 16;
        float d = std::sqrt(dx * dx + dy * dy);
        // Full at the centre and zero from the rim outwards; the clamp keeps the corners, where d
        // exceeds 1, from giving sqrt a negative number. The square root lifts the falloff:
        // halfway out alpha is about 180, not 127.
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        Put(s, x, y, 255, 255, 255, uint8_t(std::sqrt(a) * 255));
      }
    atlas_->Add(s, spark_.region);
  }
  {
    Image s = NewRgba(64, 64);
    // Pink and white checks in a dark frame: plainly "art missing here".
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        bool frame = x < 4 || y < 4 || x >= 60 || y >= 60;
        bool check = ((x / 16) + (y / 16)) % 2 == 0;
        if (frame)
          Put(s, x, y, 59, 42, 58, 255);
        else if (check)
          Put(s, x, y, 255, 105, 180, 255);
        else
          Put(s, x, y, 255, 255, 255, 255);
      }
    atlas_->Add(s, placeholder_.region);
    // Get copies this flag into the entry of each failed name, and ForgetWarnings finds those
    // entries by it.
    placeholder_.placeholder = true;
  }
}

const SpriteInfo& SpriteLibrary::White() {
  MakeBuiltins();
  return white_;
}
const SpriteInfo& SpriteLibrary::Spark() {
  MakeBuiltins();
  return spark_;
}
const SpriteInfo& SpriteLibrary::Placeholder() {
  MakeBuiltins();
  return placeholder_;
}

bool DecodeSprite(const std::string& contentDir, const std::string& name, float density,
                  Vec2& worldSize, Image& image, std::string& refused) {
  SpriteFile file = ReadSpriteFile(contentDir, name);
  if (!file.refused.empty()) {
    // Starts with a colon because Get puts it straight after the quoted name in its warning.
    refused = ": " + file.path + " " + file.refused;
    return false;
  }
  if (file.kind == SpriteFile::Kind::kSvg) {
    float w = 0, h = 0;
    if (!SvgDesignSize(file.bytes, w, h)) return false;
    worldSize = {w / 100, h / 100};
    // Drawn at its design size whatever the raster; a huge one is only blurrier.
    float fw = w * density / 100, fh = h * density / 100;
    // One factor serves both sides, so the shape is kept: 10000 x 5000 px gets 0.4096 and becomes
    // 4096 x 2048. The world size above is not touched by it.
    float fit = std::min(1.0f, float(kMaxSpritePixels) / std::max(fw, fh));
    if (fit < 1)
      LogWarn("sprite " + Quoted(name) + " would be " + std::to_string(std::lround(fw)) + " x " +
              std::to_string(std::lround(fh)) + " px; rasterised at most " +
              std::to_string(kMaxSpritePixels) + " px a side");
    // A second reduction, on top of the first, that depends on the number of elements as well as
    // the raster's size.
    if (float busy = SvgRasterFit(file.svgElements, fw * fit, fh * fit); busy < 1) {
      fit *= busy;
      LogWarn("sprite " + Quoted(name) + " has " + std::to_string(file.svgElements) +
              " elements; rasterised at " + std::to_string(std::lround(fw * fit)) + " x " +
              std::to_string(std::lround(fh * fit)) + " px");
    }
    // A very thin design could round to 0 pixels; each side keeps at least one.
    int pw = std::max(1, int(std::lround(fw * fit)));
    int ph = std::max(1, int(std::lround(fh * fit)));
    return GetDecoders().Svg(file.path, file.bytes, pw, ph, image);
  }
  if (file.kind != SpriteFile::Kind::kPng) return false;
  // Only a real PNG, and its size checked before a byte of it is decoded:
  // a small file can claim a huge image.
  std::istringstream rw(std::string(file.bytes), std::ios::binary);
  int w = 0, h = 0;
  if (!PngSize(rw, w, h))
    refused = ": " + file.path + " is not a PNG image";
  else if (w > kMaxSpritePixels || h > kMaxSpritePixels)
    refused = " is " + std::to_string(w) + " x " + std::to_string(h) +
              " px; a PNG sprite may be at most " + std::to_string(kMaxSpritePixels) + " px a side";
  if (!refused.empty()) return false;
  if (!GetDecoders().Png(file.bytes, image)) return false;
  // PNGs are not resampled to the density: 250 px is 2.5 units on every target.
  worldSize = {float(image.w) / 100, float(image.h) / 100};
  return true;
}

bool SpriteLibrary::LoadPhoto(const std::string& name, SpriteInfo& out) {
  Host* host = Host::CurrentOrNull();
  std::string png;
  Image image;
  if (!host || !host->album().Read(name, png) || !GetDecoders().Png(png, image)) return false;
  // Divided by the density rather than 100, so at density 125 a photo 500 px wide is 4 units, one
  // photo pixel to each pixel of that density.
  out.worldSize = {float(image.w) / density_, float(image.h) / density_};
  // Tells NewScene to clear the atlas even when it has a single page.
  havePhotos_ = true;
  return atlas_->Add(image, out.region);
}

bool SpriteLibrary::Load(const std::string& name, SpriteInfo& out, std::string& refused) {
  Image image;
  if (name.rfind(kPhotoPrefix, 0) == 0) return LoadPhoto(name.substr(kPhotoPrefix.size()), out);
  if (!DecodeSprite(contentDir_, name, density_, out.worldSize, image, refused)) return false;
  return atlas_->Add(image, out.region);
}

const SpriteInfo& SpriteLibrary::Get(std::string_view name) {
  // Comes before the lookup because a failure below copies placeholder_, whose region must already
  // be in the current atlas.
  MakeBuiltins();
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  std::string key(name);
  SpriteInfo info;
  bool photo = key.rfind(kPhotoPrefix, 0) == 0;
  // The name is checked before Load, so one that is refused never becomes part of a path or an
  // album read.
  bool inside = photo ? Album::IsPhotoName(key.substr(kPhotoPrefix.size())) : IsContentName(key);
  std::string refused;
  if (!inside || !Load(key, info, refused)) {
    // warned_ is kept apart from sprites_, so a sprite looked for again after a Clear does not
    // repeat its warning.
    if (!warned_[key]) {
      warned_[key] = true;
      if (!inside)
        LogWarn("sprite " + Quoted(key) + " is not a name inside sprites/; drawing a placeholder");
      else if (photo)
        LogWarn("album photo " + Quoted(key) + " cannot be read; drawing a placeholder");
      else if (!refused.empty())
        LogWarn("sprite " + Quoted(key) + refused + "; drawing a placeholder");
      else
        LogWarn("missing sprite " + Quoted(key) + " (no readable " + contentDir_ + "/sprites/" +
                key + ".svg or .png); drawing a placeholder");
    }
    // Replaces the whole entry, including a world size that a failed load may already have set.
    info = placeholder_;
  }
  // Failures are stored as well, so a missing file is not searched for on every draw. The
  // reference survives later insertions, but not Clear or the erasing of its entry.
  return sprites_.emplace(std::move(key), info).first->second;
}

}  // namespace dk::gl
