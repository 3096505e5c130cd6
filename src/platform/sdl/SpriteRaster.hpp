// SpriteRaster: the web build's sprites made ahead of time. Every SVG under
// <content>/sprites is rasterised at one density with the desktop's own SVG
// decoder, so the browser draws what the desktop draws without an SVG
// rasteriser of its own; beside each raster goes the SVG's root element
// alone, which still gives the sprite's design size.
#pragma once

#include <string>

namespace dk::sdl {

// Writes <outDir>/sprites/<name>.svg.png (at `pixelsPerUnit`, the largest side
// capped as the renderer caps it) and <outDir>/sprites/<name>.svg (the root
// element only) for every sprite. Returns the number written; -1 with the
// reason in `error` at the first sprite that fails.
int RasteriseSprites(const std::string& contentDir, const std::string& outDir, float pixelsPerUnit,
                     std::string& error);

// An app icon: the sprite fitted into a size × size square on `background`
// (0xRRGGBB) with a margin; false with the reason in `error`.
bool RasteriseIcon(const std::string& contentDir, const std::string& sprite, int size,
                   unsigned background, const std::string& pngPath, std::string& error);

}  // namespace dk::sdl
