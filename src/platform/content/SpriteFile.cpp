/*
 * Finds a sprite's file, reads it under a size cap and judges whether an SVG is cheap enough to
 * draw. ReadSpriteFile tries the SVG and then the PNG, and reports a refusal as text in its result
 * instead of throwing. The element count it stores is what SvgRasterFit later needs to choose a
 * scale.
 */
#include "platform/content/SpriteFile.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"

namespace dk {

namespace {

// Reads `path` into `out` by the content file rule; false when it is absent.
bool ReadInto(const std::string& path, size_t maxBytes, SpriteFile& out) {
  if (!ContentPathExists(path)) return false;
  out.path = path;
  try {
    out.bytes = ReadContentBytes(path, maxBytes);
  } catch (const ContentError& e) {
    // A refused file still returns true, which stops the caller from trying the next extension.
    out.refused = e.what();
  }
  return true;
}

}  // namespace

std::string SvgDesignFault(std::string_view svg, int& elements) {
  // Start tags only: comments, declarations and end tags cost the parser nothing.
  int stops = 0;
  elements = 0;
  for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    // A letter after '<' begins a start tag; '/', '!' and '?' do not. The size test guards a '<'
    // at the very end.
    if (at + 1 >= svg.size() || !std::isalpha(static_cast<unsigned char>(svg[at + 1]))) continue;
    ++elements;
    std::string_view rest = svg.substr(at + 1);
    // The character after the name must end it, so a longer name such as "stopper" is not counted.
    if (rest.substr(0, 4) == "stop" &&
        (rest.size() == 4 || std::isspace(static_cast<unsigned char>(rest[4])) || rest[4] == '/' ||
         rest[4] == '>'))
      ++stops;
  }
  // The limit itself is allowed: 2048 elements pass, 2049 do not.
  if (elements > kMaxSvgElements)
    return "holds " + std::to_string(elements) + " elements; a design may hold at most " +
           std::to_string(kMaxSvgElements);
  if (stops > kMaxSvgGradientStops)
    return "holds " + std::to_string(stops) + " gradient stops; a design may hold at most " +
           std::to_string(kMaxSvgGradientStops);
  return "";
}

// Cost falls with the square of the scale, hence the root. 1000 elements at 2000 x 2000 px make
// 4e9, four times the limit, so the scale is 0.5. A count of 0 is taken as 1.
float SvgRasterFit(int elements, float w, float h) {
  double work = double(std::max(elements, 1)) * double(w) * double(h);
  return work > kMaxSvgRasterWork ? float(std::sqrt(kMaxSvgRasterWork / work)) : 1.0f;
}

SpriteFile ReadSpriteFile(const std::string& contentDir, std::string_view name) {
  SpriteFile out;
  std::string base = contentDir + "/sprites/" + std::string(name);
  if (ReadInto(base + ".svg", kMaxSvgBytes, out)) {
    out.kind = SpriteFile::Kind::kSvg;
    if (out.refused.empty()) out.refused = SvgDesignFault(out.bytes, out.svgElements);
  } else if (ReadInto(base + ".png", kMaxPngSpriteBytes, out)) {
    out.kind = SpriteFile::Kind::kPng;
  }
  // Refused contents are dropped, so bytes and a refusal never come together.
  if (!out.refused.empty()) out.bytes.clear();
  return out;
}

}  // namespace dk
