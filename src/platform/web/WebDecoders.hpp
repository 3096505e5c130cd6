// WebDecoders: the web shell's answers to the renderer's decoding needs,
// all in wasm with stb: sprites from the rasters made at build time from
// each SVG (<name>.svg.png beside it, see platform/sdl/SpriteRaster.hpp),
// resized to the density asked for; PNGs; labels with stb_truetype (right
// to left ones shaped by platform/text's ArabicShaper); screenshots and the
// album's pictures written with stb_image_write.
#pragma once

#include "platform/gl/Decoders.hpp"

namespace dk::web {

class WebDecoders : public gl::Decoders {
 public:
  bool Svg(const std::string& path, std::string_view svg, int w, int h, gl::Image& out) override;
  bool Png(std::string_view bytes, gl::Image& out) override;
  std::unique_ptr<gl::Font> OpenFont(const std::string& path, int pixelSize,
                                     std::string& error) override;
  bool SetRightToLeft(gl::Font& font) override;
  bool Text(gl::Font& font, const std::string& utf8, gl::TextAlign align, gl::Image& out) override;
  bool SavePng(const gl::Image& img, const std::string& path, std::string& error) override;
  bool EncodePng(const gl::Image& img, std::string& bytes, std::string& error) override;
};

// The one instance, installed as the renderer's decoders.
void UseWebDecoders();

}  // namespace dk::web
