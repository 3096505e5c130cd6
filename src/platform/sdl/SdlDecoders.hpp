// SdlDecoders: the desktop's answers to the renderer's decoding needs:
// SVG and PNG through SDL2_image, labels through SDL2_ttf, screenshots
// written with SDL2_image.
#pragma once

#include "platform/gl/Decoders.hpp"

namespace dk::sdl {

class SdlDecoders : public gl::Decoders {
 public:
  bool Svg(const std::string& path, std::string_view svg, int w, int h, gl::Image& out) override;
  bool Png(std::string_view bytes, gl::Image& out) override;
  bool SetRightToLeft(gl::Font& font) override;
  std::unique_ptr<gl::Font> OpenFont(const std::string& path, int pixelSize,
                                     std::string& error) override;
  bool Text(gl::Font& font, const std::string& utf8, gl::TextAlign align, gl::Image& out) override;
  bool SavePng(const gl::Image& img, const std::string& path, std::string& error) override;
  bool EncodePng(const gl::Image& img, std::string& bytes, std::string& error) override;
};

// The one instance, installed as the renderer's decoders.
void UseSdlDecoders();

}  // namespace dk::sdl
