// Decoders: what the renderer asks of its shell besides GL: SVG and PNG
// images turned into pixels, text turned into pixels, and pixels written as
// a PNG file. The desktop shell answers with SDL_image and SDL_ttf, the web
// shell with stb, so this folder needs neither.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dk::gl {

// RGBA pixels with straight alpha, top row first.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The pixel at (x, y) from the top-left, as r g b a.
  const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * size_t(w) + x) * 4; }
};

enum class TextAlign { Left, Center, Right };

// An open font at one glyph size; the shell's own kind.
class Font {
 public:
  virtual ~Font() = default;
};

class Decoders {
 public:
  virtual ~Decoders() = default;
  // Rasterises the SVG document `svg`, read from `path`, at exactly w × h
  // pixels; false when it cannot. (A shell may draw it from a raster made
  // of that file ahead of time.)
  virtual bool Svg(const std::string& path, std::string_view svg, int w, int h, Image& out) = 0;
  // Decodes a PNG file held in memory; false when it is not one.
  virtual bool Png(std::string_view bytes, Image& out) = 0;
  // The font file at `pixelSize`, or nullptr with the reason in `error`.
  virtual std::unique_ptr<Font> OpenFont(const std::string& path, int pixelSize,
                                         std::string& error) = 0;
  // Lays the font's text out right to left, its letters shaped (Arabic),
  // numbers and Latin words inside it left to right and neutral marks on
  // the side of the text around them; false when the shell cannot (the
  // text then stays left to right).
  virtual bool SetRightToLeft(Font&) { return false; }
  // White UTF-8 text on transparent pixels, lines broken at '\n' and aligned
  // among themselves; false when nothing could be drawn.
  virtual bool Text(Font& font, const std::string& utf8, TextAlign align, Image& out) = 0;
  // Writes `img` as a PNG file; false with the reason in `error`.
  virtual bool SavePng(const Image& img, const std::string& path, std::string& error) = 0;
  // `img` as PNG bytes (the album's pictures); false with the reason in `error`.
  virtual bool EncodePng(const Image& img, std::string& bytes, std::string& error) {
    (void)img;
    (void)bytes;
    error = "this shell writes no PNG into memory";
    return false;
  }
};

// The shell's decoders, set before the first frame is drawn (asserted).
void SetDecoders(Decoders* d);
Decoders& GetDecoders();

// Writes `img` as a PNG through the shell, making its folder first; false
// (with a reason) on failure.
bool SavePng(const Image& img, const std::string& path, std::string& error);

}  // namespace dk::gl
