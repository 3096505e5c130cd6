// Shared set-up of the offscreen render tests: one offscreen presenter for
// the whole suite (skipped with the reason when no GL ES driver starts), and
// pixel reads in world units of the fixture camera (6 × 9 units, 600 × 900 px).
#pragma once

#ifdef DK_HAVE_SDL

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/Renderer.hpp"
#include "platform/sdl/SdlPresenter.hpp"
#include "support/TestHost.hpp"

namespace dk::test {

struct Rgb {
  int r, g, b;
  bool Near(Rgb o, int tolerance = 12) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255},
    kYellow{255, 255, 0};

// The pixel at world point (x, y) for the fixture camera at the origin.
inline Rgb PixelAt(const gl::Image& img, float x, float y) {
  int px = int((x + 3) * float(img.w) / 6), py = int((4.5f - y) * float(img.h) / 9);
  const uint8_t* p = img.At(px, py);
  return {p[0], p[1], p[2]};
}

// What a child should see at a world point, and why.
struct Probe {
  const char* what;
  float x, y;
  Rgb expected;
};

inline void ExpectPixels(const gl::Image& img, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes)
    EXPECT_TRUE(PixelAt(img, p.x, p.y).Near(p.expected))
        << p.what << " at (" << p.x << ", " << p.y << "): got " << PixelAt(img, p.x, p.y)
        << ", want " << p.expected;
}

// How many pixels of two images of one size differ.
inline size_t Differ(const gl::Image& a, const gl::Image& b) {
  size_t n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) n += std::memcmp(a.At(x, y), b.At(x, y), 4) != 0;
  return n;
}

// A 600 × 900 framebuffer that keeps its pixels between frames, as the
// window's does: `Draw` redraws only what changed since its last call (the
// first draws everything).
struct KeptTarget {
  explicit KeptTarget(sdl::SdlPresenter& p) : presenter(p) {
    p.window().MakeCurrent();
    std::string error;
    EXPECT_TRUE(fb.Ensure(600, 900, error)) << error;
    p.renderer().ForgetLastFrame();
  }
  std::optional<gl::FrameStats> Draw(Host& host) {
    presenter.window().MakeCurrent();
    return presenter.renderer().DrawChanges(host, {fb.id(), 0, 0, 600, 900});
  }
  gl::Image Read() {
    gl::Image img = fb.Read();
    gl::gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return img;
  }
  sdl::SdlPresenter& presenter;
  gl::Framebuffer fb;
};

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!presenter_)
      presenter_ = sdl::SdlPresenter::Create(sdl::SdlPresenter::Mode::Offscreen, why_);
  }
  static void TearDownTestSuite() {}
  void SetUp() override {
    if (!presenter_) GTEST_SKIP() << "no offscreen GL ES driver: " << why_;
    presenter_->SetImageSize(600, 900);
  }
  // Draws the host's current state and reads it back.
  gl::Image Render(Host& host, gl::FrameStats* stats = nullptr) {
    gl::Image img;
    EXPECT_TRUE(presenter_->RenderImage(host, img, stats)) << presenter_->lastError();
    return img;
  }
  sdl::SdlPresenter& presenter() { return *presenter_; }

  static inline std::unique_ptr<sdl::SdlPresenter> presenter_;
  static inline std::string why_;
};

}  // namespace dk::test

#endif  // DK_HAVE_SDL
