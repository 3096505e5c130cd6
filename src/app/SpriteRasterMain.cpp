// dk-sprite-raster: makes the web build's sprites and app icons (see
// platform/sdl/SpriteRaster.hpp).
//   dk-sprite-raster sprites CONTENT OUT PIXELS_PER_UNIT
//   dk-sprite-raster icon CONTENT SPRITE SIZE RRGGBB OUT.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/SpriteRaster.hpp"

// Picks the job by mode word and exact argument count; anything else falls through to the usage
// text. Returns 0 on success, 1 when the rasteriser fails, and 2 for bad arguments.
int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "", error;
  if (mode == "sprites" && argc == 5) {
    float ppu = std::strtof(argv[4], nullptr);
    // Written as a negated range so that NaN, which strtof accepts as text, is refused too; text
    // that is no number gives 0 and also fails.
    if (!(ppu >= 25 && ppu <= 400)) {
      std::fprintf(stderr, "dk-sprite-raster: pixels per unit must be 25..400\n");
      return 2;
    }
    int n = dk::sdl::RasteriseSprites(argv[2], argv[3], ppu, error);
    // A negative count means failure, with the reason in error; zero sprites still counts as
    // success.
    if (n < 0) {
      std::fprintf(stderr, "dk-sprite-raster: %s\n", error.c_str());
      return 1;
    }
    std::printf("%d sprites at %g px per unit\n", n, double(ppu));
    return 0;
  }
  if (mode == "icon" && argc == 7) {
    int size = std::atoi(argv[4]);
    unsigned bg = unsigned(std::strtoul(argv[5], nullptr, 16));
    // atoi gives 0 for text without a leading number, so this range turns that away as well.
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "dk-sprite-raster: icon size must be 16..1024\n");
      return 2;
    }
    if (!dk::sdl::RasteriseIcon(argv[2], argv[3], size, bg, argv[6], error)) {
      std::fprintf(stderr, "dk-sprite-raster: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: dk-sprite-raster sprites CONTENT OUT PIXELS_PER_UNIT\n"
               "       dk-sprite-raster icon CONTENT SPRITE SIZE RRGGBB OUT.png\n");
  return 2;
}
