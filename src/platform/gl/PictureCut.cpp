/*
 * Crops a picture of chosen objects out of a frame drawn off screen. TakeWorldPicture draws and
 * reads back the frame, and CutWorldArea turns the world rectangle into pixel bounds and copies it
 * row by row. The crop works out centre and view size as Renderer::Collect does, 6 x 9 fallback
 * included; if the two differed, the cut would miss the objects.
 */
#include "platform/gl/PictureCut.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.hpp"
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/Renderer.hpp"

namespace dk::gl {

bool CutWorldArea(const Image& frame, const Rect2& area, Image& out, std::string& error) {
  const int w = frame.w, h = frame.h;
  Camera* cam = Camera::Main();
  Vec2 c = cam ? cam->gameObject().Position().xy() : Vec2{0, 0};
  Vec2 view = cam ? cam->ViewSize() : Vec2{6, 9};
  if (view.x <= 0 || view.y <= 0) view = {6, 9};
  auto px = [&](float x) { return int(std::lround((x - (c.x - view.x / 2)) * w / view.x)); };
  // Rows count down from the top while world y grows upwards, so area.max.y gives the first row.
  // With 1800 rows, a view 9 high and the centre at 0, y = 4.5 is row 0 and y = 0 is row 900.
  auto py = [&](float y) { return int(std::lround(((c.y + view.y / 2) - y) * h / view.y)); };
  int x0 = std::clamp(px(area.min.x), 0, w), x1 = std::clamp(px(area.max.x), 0, w);
  int y0 = std::clamp(py(area.max.y), 0, h), y1 = std::clamp(py(area.min.y), 0, h);
  if (x1 - x0 < 2 || y1 - y0 < 2 || frame.rgba.size() != size_t(w) * size_t(h) * 4) {
    error = "the dessert is not on screen";
    return false;
  }
  out.w = x1 - x0;
  out.h = y1 - y0;
  out.rgba.resize(size_t(out.w) * size_t(out.h) * 4);
  for (int y = 0; y < out.h; ++y)
    std::copy_n(frame.At(x0, y0 + y), size_t(out.w) * 4, out.rgba.data() + size_t(y) * out.w * 4);
  return true;
}

bool TakeWorldPicture(Renderer& renderer, Framebuffer& fbo, Host& host,
                      const std::vector<ObjectRef>& subjects, const Rect2& area, std::string& png,
                      std::string& error) {
  constexpr int kScale = 2;
  const int w = 600 * kScale, h = 900 * kScale;
  if (!fbo.Ensure(w, h, error)) return false;
  // The renderer keeps this pointer, so it is reset right after the draw; otherwise later frames
  // would still be filtered, through a list the caller may have freed.
  renderer.SetOnly(&subjects);
  renderer.Draw(host, RenderTarget{fbo.id(), 0, 0, w, h});
  renderer.SetOnly(nullptr);
  Image frame = fbo.Read();
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  Image cut;
  return CutWorldArea(frame, area, cut, error) && GetDecoders().EncodePng(cut, png, error);
}

}  // namespace dk::gl
