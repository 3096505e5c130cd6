/*
 * Turns SVG sprites into PNGs ahead of time, either a whole content tree or a single icon. Both
 * entry points read the file as text, take its design size and let Rasterise work out the pixel
 * size and decode it. RasteriseSprites writes each PNG beside a stub SVG; RasteriseIcon centres
 * the art on a solid square.
 */
#include "platform/sdl/SpriteRaster.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gl/SpriteLibrary.hpp"
#include "platform/sdl/SdlDecoders.hpp"

namespace dk::sdl {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The SVG at its design size times `ppu` / 100, capped as the renderer caps it.
bool Rasterise(const fs::path& svgPath, const std::string& svg, float ppu, gl::Image& out,
               std::string& error) {
  float w = 0, h = 0;
  if (!gl::SvgDesignSize(svg, w, h)) {
    error = svgPath.string() + " has no design size";
    return false;
  }
  // A sprite 200 wide at ppu 150 becomes 300 pixels wide. If the longer side came to twice the
  // cap, fit would be 0.5 and both sides would halve, keeping the proportions.
  float fw = w * ppu / 100, fh = h * ppu / 100;
  float fit = std::min(1.0f, float(gl::kMaxSpritePixels) / std::max(fw, fh));
  // At least 1 pixel, since a very thin sprite could round down to 0.
  int pw = std::max(1, int(std::lround(fw * fit))), ph = std::max(1, int(std::lround(fh * fit)));
  if (!SdlDecoders().Svg(svgPath.string(), svg, pw, ph, out)) {
    error = "cannot rasterise " + svgPath.string();
    return false;
  }
  return true;
}

}  // namespace

// Returns the number of sprites written, or -1 with a reason. Files written before a failure stay
// on disk.
int RasteriseSprites(const std::string& contentDir, const std::string& outDir, float ppu,
                     std::string& error) {
  const fs::path root = fs::path(contentDir) / "sprites";
  std::error_code ec;
  int written = 0;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    // Subfolders are kept: sprites/a/b.svg gives a/b.svg and a/b.svg.png under the output's
    // sprites folder.
    const fs::path rel = fs::relative(it->path(), root);
    const fs::path dst = fs::path(outDir) / "sprites" / rel;
    fs::create_directories(dst.parent_path());
    std::string svg = ReadText(it->path());
    gl::Image img;
    if (!Rasterise(it->path(), svg, ppu, img, error)) return -1;
    if (!SdlDecoders().SavePng(img, dst.string() + ".png", error)) return -1;
    size_t open = svg.find("<svg"), close = svg.find('>', open);
    std::string head = svg.substr(open, close - open + 1);
    // A self-closing root loses its slash, so that the closing tag added below has something to
    // close.
    if (head.size() >= 2 && head[head.size() - 2] == '/') head.erase(head.size() - 2, 1);
    // The stub keeps the root tag with its attributes but none of the shapes.
    std::ofstream(dst, std::ios::binary) << head << "</svg>\n";
    ++written;
  }
  // A missing sprites folder ends up here too, as the loop then never starts.
  if (ec) {
    error = "cannot read " + root.string() + ": " + ec.message();
    return -1;
  }
  return written;
}

bool RasteriseIcon(const std::string& contentDir, const std::string& sprite, int size,
                   unsigned background, const std::string& pngPath, std::string& error) {
  const fs::path svgPath = fs::path(contentDir) / "sprites" / (sprite + ".svg");
  std::string svg = ReadText(svgPath);
  float w = 0, h = 0;
  if (svg.empty() || !gl::SvgDesignSize(svg, w, h)) {
    error = "cannot read the sprite " + svgPath.string();
    return false;
  }
  const float inner = float(size) * 0.8f;  // the safe zone of a maskable icon
  gl::Image art;
  // Picks the ppu that makes the longer side equal to inner: a 200 by 100 sprite in a 512 icon
  // gets 204.8 and comes out at 410 by 205, unless capped.
  if (!Rasterise(svgPath, svg, inner / std::max(w, h) * 100, art, error)) return false;
  gl::Image icon;
  icon.w = icon.h = size;
  icon.rgba.resize(size_t(size) * size_t(size) * 4);
  // The background is packed as 0xRRGGBB: 0xFF8000 gives 255, 128 and 0.
  const float br = float(background >> 16 & 255), bg = float(background >> 8 & 255),
              bb = float(background & 255);
  const int ox = (size - art.w) / 2, oy = (size - art.h) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* d = icon.rgba.data() + (size_t(y) * size_t(size) + size_t(x)) * 4;
      float r = br, g = bg, b = bb;
      int sx = x - ox, sy = y - oy;
      if (sx >= 0 && sy >= 0 && sx < art.w && sy < art.h) {
        const uint8_t* s = art.At(sx, sy);
        // Straight-alpha blending: a channel of 200 at alpha 51 (0.2) over 100 gives 40 + 80 =
        // 120. Pixels outside the art keep the plain background.
        float a = float(s[3]) / 255;
        r = s[0] * a + r * (1 - a);
        g = s[1] * a + g * (1 - a);
        b = s[2] * a + b * (1 - a);
      }
      d[0] = uint8_t(std::lround(r));
      d[1] = uint8_t(std::lround(g));
      d[2] = uint8_t(std::lround(b));
      d[3] = 255;
    }
  return SdlDecoders().SavePng(icon, pngPath, error);
}

}  // namespace dk::sdl
