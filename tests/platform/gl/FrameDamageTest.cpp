// What a window redraws: nothing for a repeated frame, the old and new place
// of what moved, everything when the frame changed shape; and a frame drawn
// that way is the frame drawn whole.
#ifdef DK_HAVE_SDL

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gl/FrameDamage.hpp"
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/sdl/RenderFixture.hpp"

namespace dk::test {
namespace {

using gl::FrameRecord;
using gl::ScissorRect;

// A 600 × 900 target over the 6 × 9 world, with a unit square per centre,
// recorded as the renderer records a window's frame.
FrameRecord Squares(std::vector<Vec2> centres, uint32_t texture = 1) {
  FrameRecord f;
  gl::Batcher b;
  b.Record(f, {0, 0, 0, 600, 900}, {0, 0}, {6, 9});
  for (Vec2 c : centres) {
    gl::DrawState s;
    s.texture = texture;
    gl::Vertex v[4];
    int k = 0;
    for (Vec2 d : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
      v[k++] = {c.x + d.x, c.y + d.y, 0, 0, 0xffffffffu};
    b.Quad(s, v);
  }
  b.StopRecording();
  return f;
}

TEST(FrameDamage, NothingAMoveOrEverything) {
  const ScissorRect whole{0, 0, 600, 900};
  FrameRecord a = Squares({{0, 0}, {2, 3}});
  EXPECT_TRUE(gl::FrameDamage(a, a).empty()) << "a repeated frame redraws nothing";

  // The square at the origin (pixels 250..350 × 400..500) moves right by 0.5.
  auto moved = gl::FrameDamage(a, Squares({{0.5f, 0}, {2, 3}}));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], (ScissorRect{249, 399, 152, 102})) << "old and new place, a pixel wider";

  // Both move, far apart: two rectangles, not one over the whole screen.
  EXPECT_EQ(gl::FrameDamage(a, Squares({{0.5f, 0}, {2, 3.5f}})).size(), 2u);

  FrameRecord texture = Squares({{0, 0}, {2, 3}}, 2);
  FrameRecord more = Squares({{0, 0}, {2, 3}, {1, 1}});
  FrameRecord atlas = a;
  atlas.atlasChanges = 1;
  FrameRecord camera = a;
  camera.viewCenter = {0, 0.1f};
  for (const FrameRecord* other : {&texture, &more, &atlas, &camera})
    EXPECT_EQ(gl::FrameDamage(a, *other), std::vector<ScissorRect>{whole});
}

class WindowRedraw : public RenderTest {};

TEST_F(WindowRedraw, DrawingOnlyWhatChangedGivesTheWholeFrame) {
  TestHost t("Showcase", "render");
  t.Frames(1);
  KeptTarget kept(presenter());
  ASSERT_TRUE(kept.Draw(t.host).has_value()) << "the first frame draws";
  EXPECT_FALSE(kept.Draw(t.host).has_value()) << "the same frame draws nothing";

  // A mark in a corner far from the cupcake: a redraw of only what changed leaves it.
  gl::gl.BindFramebuffer(GL_FRAMEBUFFER, kept.fb.id());
  gl::gl.Enable(GL_SCISSOR_TEST);
  gl::gl.Scissor(0, 0, 20, 20);
  gl::gl.ClearColor(1, 0, 1, 1);
  gl::gl.Clear(GL_COLOR_BUFFER_BIT);
  gl::gl.Disable(GL_SCISSOR_TEST);
  ObjectRef cupcake = ObjectRef::Find("Cupcake");
  cupcake.SetLocalPosition(cupcake.LocalPosition() + Vec3{0.4f, -0.3f, 0});
  ASSERT_TRUE(kept.Draw(t.host).has_value());
  gl::Image part = kept.Read();
  gl::Image whole = Render(t.host);
  ASSERT_EQ(part.rgba.size(), whole.rgba.size());
  size_t differ = 0;
  for (int y = 0; y < part.h; ++y)
    for (int x = 0; x < part.w; ++x) {
      bool mark = x < 20 && y >= part.h - 20;
      const uint8_t* p = part.At(x, y);
      if (mark)
        differ += !(p[0] == 255 && p[1] == 0 && p[2] == 255);
      else
        differ += std::memcmp(p, whole.At(x, y), 4) != 0;
    }
  EXPECT_EQ(differ, 0u) << "pixels that differ from the frame drawn whole (or a redrawn mark)";
  gl::gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
