// Sprite files as any shell finds them before decoding: NAME.svg, else
// NAME.png, under the content folder's sprites/, read by the content file
// rule (a regular file only, size-capped), and an SVG design held within
// limits that keep rasterising it cheap. A refused file is drawn as the
// placeholder, with a warning saying why.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dk {

// The largest PNG sprite file read (the largest shipped sprite, an SVG, is 33 KB).
inline constexpr size_t kMaxPngSpriteBytes = size_t(8) << 20;
// What one SVG design may hold: bytes, elements (start tags) and gradient
// stops in all. The SVG rasteriser's gradient stops grow in quadratic time.
inline constexpr size_t kMaxSvgBytes = size_t(1) << 20;
inline constexpr int kMaxSvgElements = 2048;
inline constexpr int kMaxSvgGradientStops = 256;
// Rasterising costs about each element's area in pixels: a design is drawn
// smaller (same world size, blurrier) once elements x raster pixels would
// pass this. The largest shipped design comes to 0.18e9 at 100 px a unit.
inline constexpr double kMaxSvgRasterWork = 1e9;

struct SpriteFile {
  enum class Kind { kNone, kSvg, kPng };
  Kind kind = Kind::kNone;  // kNone: neither file is there
  std::string path;         // the file read or refused
  std::string bytes;        // its contents, when read
  std::string refused;      // why it is not drawn, e.g. "is a folder, not a file"
  int svgElements = 0;      // an SVG's element count, for SvgRasterFit
};

// Looks up the sprite `name` (a content name, already checked) under
// `contentDir`/sprites. An SVG that is present but refused does not fall
// back to the PNG.
SpriteFile ReadSpriteFile(const std::string& contentDir, std::string_view name);

// Why an SVG design is past the limits above ("" when it is within them);
// `elements` gets its element count.
std::string SvgDesignFault(std::string_view svg, int& elements);

// The scale (at most 1) to rasterise a design of `elements` elements whose
// raster would be `w` x `h` px, so that it stays within kMaxSvgRasterWork.
float SvgRasterFit(int elements, float w, float h);

}  // namespace dk
