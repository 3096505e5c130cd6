/*
 * Decodes pictures, draws text and writes PNGs for the gl layer, all with the stb libraries.
 * UseWebDecoders installs the one shared instance. OpenFont makes a StbFont, and SetRightToLeft
 * and Text cast the font they are given back to that type, so they may only get fonts opened here.
 * Text splits the string into lines of code points, measures them to size the image, then merges
 * each glyph into a coverage map that becomes the alpha of a white picture.
 */
#include "platform/web/WebDecoders.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/text/ArabicShaper.hpp"
#include "platform/text/Bidi.hpp"

namespace dk::web {

namespace {

// Asks stb for four channels, so the result is RGBA whatever the file holds. The pixels are copied
// out, so stb's own buffer is freed here.
bool Decode(const unsigned char* bytes, size_t n, gl::Image& out) {
  int w = 0, h = 0, channels = 0;
  unsigned char* px = stbi_load_from_memory(bytes, int(n), &w, &h, &channels, 4);
  if (!px) return false;
  out.w = w;
  out.h = h;
  out.rgba.assign(px, px + size_t(w) * size_t(h) * 4);
  stbi_image_free(px);
  return w > 0 && h > 0;
}

// One font file, read once and shared by every size opened from it.
struct FontFile {
  // The font info points into these bytes, so they must stay unchanged and live as long as `info`
  // does.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

class StbFont : public gl::Font {
 public:
  std::shared_ptr<FontFile> file;
  float scale = 1;
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  bool rightToLeft = false;
};

// Opened files stay in the static map until the program ends. A failure is not stored, so a later
// call tries the path again.
std::shared_ptr<FontFile> OpenFile(const std::string& path, std::string& error) {
  static std::map<std::string, std::shared_ptr<FontFile>> open;
  if (auto it = open.find(path); it != open.end()) return it->second;
  auto f = std::make_shared<FontFile>();
  std::ifstream in(path, std::ios::binary);
  f->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  int offset = f->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(f->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&f->info, f->bytes.data(), offset)) {
    error = f->bytes.empty() ? "cannot be read" : "is not a TrueType font";
    return nullptr;
  }
  return open[path] = f;
}

// The next code point of UTF-8 text (U+FFFD for a bad sequence).
int NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  // The lead byte tells how many bytes follow. For C3 A9 it is one: C3 keeps its low five bits, 3,
  // and 3 << 6 | 0x29 gives U+00E9.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  int cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call starts at it and a cut-off sequence
    // does not swallow the character after it.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
    cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// There is always at least one line, and a newline at the end adds an empty one. Dropping '\r'
// makes "\r\n" a single break.
std::vector<std::vector<int>> Lines(const std::string& utf8) {
  std::vector<std::vector<int>> lines(1);
  for (size_t i = 0; i < utf8.size();) {
    int cp = NextCodePoint(utf8, i);
    if (cp == '\n')
      lines.emplace_back();
    else if (cp != '\r')
      lines.back().push_back(cp);
  }
  return lines;
}

}  // namespace

// The SVG text is not used: the picture comes from a PNG beside it, "a.svg.png" for "a.svg", and
// is resampled when its size is not the one asked for. False when that PNG is missing or cannot be
// decoded.
bool WebDecoders::Svg(const std::string& path, std::string_view, int w, int h, gl::Image& out) {
  std::ifstream in(path + ".png", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  gl::Image raster;
  if (bytes.empty() || !Decode(bytes.data(), bytes.size(), raster)) return false;
  if (raster.w == w && raster.h == h) {
    out = std::move(raster);
    return true;
  }
  out.w = w;
  out.h = h;
  out.rgba.resize(size_t(w) * size_t(h) * 4);
  // Alpha-weighted, so transparent texels lend no colour to the edges.
  return stbir_resize_uint8_generic(raster.rgba.data(), raster.w, raster.h, 0, out.rgba.data(), w,
                                    h, 0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                    STBIR_COLORSPACE_LINEAR, nullptr) != 0;
}

bool WebDecoders::Png(std::string_view bytes, gl::Image& out) {
  return Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
}

std::unique_ptr<gl::Font> WebDecoders::OpenFont(const std::string& path, int px,
                                                std::string& error) {
  auto file = OpenFile(path, error);
  if (!file) return nullptr;
  auto f = std::make_unique<StbFont>();
  f->file = file;
  // A size in pixels per em, as the desktop's font library takes it.
  f->scale = stbtt_ScaleForMappingEmToPixels(&file->info, float(px));
  stbtt_GetFontVMetrics(&file->info, &f->ascent, &f->descent, &f->lineGap);
  return f;
}

// Only sets the flag that makes Text run the shaper; there is no way back to left-to-right for
// this font object.
bool WebDecoders::SetRightToLeft(gl::Font& font) {
  static_cast<StbFont&>(font).rightToLeft = true;
  return true;
}

// False when no line has any width; `out` then has a size but its pixels are not written, so the
// caller must not use it.
bool WebDecoders::Text(gl::Font& font, const std::string& utf8, gl::TextAlign align,
                       gl::Image& out) {
  auto& f = static_cast<StbFont&>(font);
  const stbtt_fontinfo& info = f.file->info;
  // stb_truetype neither shapes nor reorders: the shaper gives each line's
  // joined letter forms in the order they are drawn, left to right.
  const auto lines = Lines(f.rightToLeft ? text::ShapeRightToLeft(utf8) : utf8);
  // Must follow the same steps as the drawing loop below, marks skipped and kerning added, or the
  // lines would not align with the widths measured here.
  auto advance = [&](const std::vector<int>& line) {
    float x = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      if (text::IsMark(char32_t(line[i]))) continue;  // drawn over its letter
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, line[i], &adv, &lsb);
      x += float(adv) * f.scale;
      if (i + 1 < line.size())
        x += float(stbtt_GetCodepointKernAdvance(&info, line[i], line[i + 1])) * f.scale;
    }
    return x;
  };
  std::vector<float> widths;
  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, widths.emplace_back(advance(l)));
  // Descent is negative below the baseline. With ascent 768, descent -256, gap 64 and scale
  // 0.03125, height is 32 and skip 34, so three lines take 2 * 34 + 32 = 100 pixels.
  const int height = int(std::ceil(float(f.ascent - f.descent) * f.scale));
  const int skip = int(std::ceil(float(f.ascent - f.descent + f.lineGap) * f.scale));
  out.w = std::max(1, int(std::ceil(widest)));
  out.h = std::max(1, skip * int(lines.size() - 1) + height);
  if (widest <= 0) return false;
  std::vector<unsigned char> cover(size_t(out.w) * size_t(out.h), 0);
  // A whole number, so every baseline falls on a pixel row and glyphs need a subpixel shift only
  // along x.
  const float baseline0 = std::ceil(float(f.ascent) * f.scale);
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    float x = align == gl::TextAlign::Left    ? 0
              : align == gl::TextAlign::Right ? float(out.w) - widths[li]
                                              : (float(out.w) - widths[li]) / 2;
    const float baseline = baseline0 + float(skip) * float(li);
    float letterX = x, letterAdvance = 0;  // the last letter, for the marks after it
    for (size_t i = 0; i < line.size(); ++i) {
      int adv = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointHMetrics(&info, line[i], &adv, &lsb);
      const bool mark = text::IsMark(char32_t(line[i]));
      const float penX = x;
      if (mark) {
        // Without the font's mark positioning, a mark is centred over its letter.
        stbtt_GetCodepointBitmapBox(&info, line[i], f.scale, f.scale, &x0, &y0, &x1, &y1);
        // With a letter at 10 that advances 8 and a mark whose box spans 1 to 5, x becomes 10 + 4
        // - 3 = 11. The mark then covers 12 to 16, centred on 14, the letter's middle.
        x = letterX + letterAdvance / 2 - float(x0 + x1) / 2;
      } else {
        letterX = x;
        letterAdvance = float(adv) * f.scale;
      }
      // The fraction goes to the rasteriser and the whole part to the position: 12.25 draws with a
      // shift of 0.25 from column 12. The box is asked for again with the shift, as it can change
      // the box's size.
      float shift = x - std::floor(x);
      stbtt_GetCodepointBitmapBoxSubpixel(&info, line[i], f.scale, f.scale, shift, 0, &x0, &y0, &x1,
                                          &y1);
      int gw = x1 - x0, gh = y1 - y0;
      // A space has an empty box: nothing is drawn, but the pen still moves on below.
      if (gw > 0 && gh > 0) {
        std::vector<unsigned char> glyph(size_t(gw) * size_t(gh));
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), gw, gh, gw, f.scale, f.scale, shift,
                                          0, line[i]);
        int ox = int(std::floor(x)) + x0, oy = int(baseline) + y0;
        for (int gy = 0; gy < gh; ++gy)
          for (int gx = 0; gx < gw; ++gx) {
            int px = ox + gx, py = oy + gy;
            // The image is sized from advances, not from glyph boxes, so an overhanging edge can
            // fall outside and is cut off.
            if (px < 0 || py < 0 || px >= out.w || py >= out.h) continue;
            unsigned char& c = cover[size_t(py) * size_t(out.w) + size_t(px)];
            // The larger value wins, so where neighbouring glyphs' boxes overlap, an empty corner
            // of one does not erase the other.
            c = std::max(c, glyph[size_t(gy) * size_t(gw) + size_t(gx)]);
          }
      }
      if (mark) {
        // A mark takes no room: the pen returns to where it was before the mark was centred.
        x = penX;
        continue;
      }
      x += float(adv) * f.scale;
      if (i + 1 < line.size())
        x += float(stbtt_GetCodepointKernAdvance(&info, line[i], line[i + 1])) * f.scale;
    }
  }
  out.rgba.resize(cover.size() * 4);
  for (size_t i = 0; i < cover.size(); ++i) {
    out.rgba[i * 4 + 0] = out.rgba[i * 4 + 1] = out.rgba[i * 4 + 2] = 255;
    out.rgba[i * 4 + 3] = cover[i];
  }
  return true;
}

bool WebDecoders::SavePng(const gl::Image& img, const std::string& path, std::string& error) {
  if (!stbi_write_png(path.c_str(), img.w, img.h, 4, img.rgba.data(), img.w * 4)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WebDecoders::EncodePng(const gl::Image& img, std::string& bytes, std::string& error) {
  bytes.clear();
  // stb reads w * h * 4 bytes from the pointer without knowing the vector's length, so the sizes
  // must agree first.
  if (img.w <= 0 || img.h <= 0 || img.rgba.size() != size_t(img.w) * size_t(img.h) * 4) {
    error = "nothing was drawn";
    return false;
  }
  // Adds to the end, so the result is right however many pieces stb hands over. It captures
  // nothing because stb takes a plain function pointer; the string comes in through `to`.
  auto append = [](void* to, void* data, int n) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size_t(n));
  };
  if (!stbi_write_png_to_func(append, &bytes, img.w, img.h, 4, img.rgba.data(), img.w * 4)) {
    error = "the picture could not be written as a PNG";
    bytes.clear();
    return false;
  }
  return true;
}

// The instance is static so that the pointer handed over stays valid after this returns; calling
// again installs the same one.
void UseWebDecoders() {
  static WebDecoders decoders;
  gl::SetDecoders(&decoders);
}

}  // namespace dk::web
