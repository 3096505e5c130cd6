// Leaving out what opaque drawables in front cover: the frame must come out
// byte for byte as if everything were drawn.
#ifdef DK_HAVE_SDL

#include <cmath>
#include <cstring>
#include <random>

#include "core/GameTestHost.hpp"
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/ImageOpacity.hpp"
#include "platform/gl/Renderer.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/RenderFixture.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

TEST(ImageOpacity, ContentBoxAndLargestOpaqueRectangle) {
  // Rows of alpha: '.' 0, '+' 128, '#' 255.
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    gl::TexelBox content, opaque;
  };
  const Case cases[] = {
      {"all opaque", {"##", "##"}, {0, 0, 2, 2}, {0, 0, 2, 2}},
      {"all transparent", {"..", ".."}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"soft edge around a core", {"....", ".++.", ".+#.", "...."}, {1, 1, 3, 3}, {2, 2, 3, 3}},
      {"an L: the tall bar beats the short wide one",
       {"#...", "#...", "#...", "####"},
       {0, 0, 4, 4},
       {0, 0, 1, 4}},
      {"a wide block under a soft row",
       {"++++", "####", "###.", "###."},
       {0, 0, 4, 4},
       {0, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    int h = int(c.rows.size()), w = int(c.rows[0].size());
    std::vector<uint8_t> px(size_t(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        char ch = c.rows[size_t(y)][size_t(x)];
        px[size_t((y * w + x) * 4 + 3)] = ch == '#' ? 255 : ch == '+' ? 128 : 0;
      }
    gl::ImageOpacity o = gl::MeasureOpacity(px.data(), w, h);
    EXPECT_EQ(o.content, c.content) << c.what;
    EXPECT_EQ(o.opaque, c.opaque) << c.what;
  }
}

class Coverage : public RenderTest {
 protected:
  // The same frame with nothing left out, read back.
  gl::Image DrawnWhole(Host& host) {
    presenter().renderer().SetCulling(false);
    gl::Image img = Render(host);
    presenter().renderer().SetCulling(true);
    return img;
  }
};

TEST_F(Coverage, ACrowdUnderOpaqueSpritesAndUiIsLeftOutPixelForPixel) {
  TestHost t("Empty", "render");
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(-3.4f, 3.4f), y(-4.9f, 4.9f), size(0.15f, 0.9f);
  const char* shapes[] = {"shapes/square", "shapes/circle", "shapes/cupcake", "shapes/stripes"};
  for (int i = 0; i < 3000; ++i) {
    ObjectRef o = t.host.world().Create("sprite");
    o.SetPosition({x(rng), y(rng), float(rng() % 3)});
    if (i % 7 == 0) o.SetEulerAngles({0, 0, float(rng() % 90)});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = shapes[rng() % 4];
    r.size = {size(rng), size(rng)};
    if (i % 17 == 0) r.size = r.size * 4;  // magnified: a texel spans pixels
    r.sortingOrder = int(rng() % 6);
    r.flipX = i % 5 == 0;
    r.flipY = i % 9 == 0;
    float a = i % 6 == 0 ? 0.6f : 1;
    r.color = {float(rng() % 256) / 255, float(rng() % 256) / 255, 1, a};
    if (i % 11 == 1) r.maskInteraction = MaskInteraction::VisibleInsideMask;
    if (i % 13 == 2) r.maskInteraction = MaskInteraction::VisibleOutsideMask;
  }
  ObjectRef mask = t.host.world().Create("Mask");
  mask.AddComponent<SpriteMask>().sprite = "shapes/circle";
  mask.SetLocalScale({2.5f, 2.5f, 1});
  // A panel over the scene, and a half-filled bar on it.
  ObjectRef canvas = t.host.world().Create("Canvas");
  canvas.AddComponent<UICanvas>();
  ObjectRef panel = t.host.world().Create("Panel", canvas);
  panel.SetPosition({0.5f, 1.5f, 0});
  auto& img = panel.AddComponent<UIImage>();
  img.sprite = "shapes/stripes";
  img.size = {3, 2};
  ObjectRef bar = t.host.world().Create("Bar", canvas);
  bar.SetPosition({-1, -3, 0});
  auto& fill = bar.AddComponent<UIImage>();
  fill.size = {2.5f, 0.5f};
  fill.filled = true;
  fill.SetFillAmount(0.4f);
  fill.sortingOrder = 1;
  t.Frames(1);

  gl::FrameStats stats;
  gl::Image culled = Render(t.host, &stats);
  EXPECT_GT(stats.culled, 1000) << "most of a crowd this deep is covered";
  EXPECT_EQ(Differ(culled, DrawnWhole(t.host)), 0u) << "pixels unlike the frame drawn whole";

  // A window redraws only what changed, leaving out there what is covered:
  // the kept pixels must still be the whole frame's.
  {
    KeptTarget kept(presenter());
    kept.Draw(t.host);
    // A few sprites in the middle move: the redraw is a small area away
    // from the corner, under the panel and among the crowd.
    for (Component* c : t.host.world().ComponentsOf(TypeOf<SpriteRenderer>())) {
      ObjectRef o = c->gameObject();
      Vec3 p = o.Position();
      if (std::abs(p.x - 0.8f) < 0.4f && std::abs(p.y - 1.2f) < 0.4f)
        o.SetPosition(p + Vec3{0.2f, 0.1f, 0});
    }
    ASSERT_TRUE(kept.Draw(t.host).has_value());
    EXPECT_EQ(Differ(kept.Read(), DrawnWhole(t.host)), 0u)
        << "a redraw of what changed, unlike the whole frame";
  }

  // See-through in front covers nothing.
  for (Component* c : t.host.world().ComponentsOf(TypeOf<SpriteRenderer>()))
    static_cast<SpriteRenderer&>(*c).color.a = 0.9f;
  img.color.a = 0.9f;
  fill.color.a = 0.9f;
  Render(t.host, &stats);
  EXPECT_LT(stats.culled, 400) << "only what lies off the target";
}

TEST_F(Coverage, SeeThroughSpritesAreLeftOutUnderOpaqueOnesAndCoverNothing) {
  // Two sprites, the front one wholly over the back one, at every mix of
  // opaque and see-through; and the back one inside a mask.
  struct Case {
    const char* what;
    float front, back;  // alpha
    bool insideMask;
    int culled;
  };
  const Case cases[] = {
      {"see-through under opaque", 1, 0.8f, false, 1},
      {"see-through inside a mask under opaque", 1, 0.8f, true, 1},
      {"opaque under opaque", 1, 1, false, 1},
      {"opaque under see-through", 0.8f, 1, false, 0},
      {"see-through under see-through", 0.8f, 0.8f, false, 0},
  };
  for (const Case& c : cases) {
    TestHost t("Empty", "render");
    auto& front = t.host.world().Create("Front").AddComponent<SpriteRenderer>();
    front.sprite = "shapes/square";
    front.size = {2, 2};
    front.sortingOrder = 1;
    front.color = {0.2f, 0.6f, 1, c.front};
    ObjectRef back = t.host.world().Create("Back");
    back.SetPosition({0.3f, -0.2f, 0});
    auto& b = back.AddComponent<SpriteRenderer>();
    b.sprite = "shapes/cupcake";
    b.size = {1, 1};
    b.color = {1, 0.3f, 0.3f, c.back};
    if (c.insideMask) {
      b.maskInteraction = MaskInteraction::VisibleInsideMask;
      ObjectRef mask = t.host.world().Create("Mask");
      mask.AddComponent<SpriteMask>().sprite = "shapes/circle";
      mask.SetLocalScale({3, 3, 1});
    }
    t.Frames(1);
    gl::FrameStats stats;
    gl::Image culled = Render(t.host, &stats);
    EXPECT_EQ(stats.culled, c.culled) << c.what;
    EXPECT_EQ(Differ(culled, DrawnWhole(t.host)), 0u) << c.what;
  }
}

TEST_F(Coverage, FilteredEdgesOfAMagnifiedSpriteDoNotCover) {
  TestHost t("Empty", "render");
  // The square's 100 texels over 300 pixels: its outer pixel and a half
  // blend with the transparent gutter, so a sprite there still shows.
  ObjectRef front = t.host.world().Create("Front");
  auto& f = front.AddComponent<SpriteRenderer>();
  f.sprite = "shapes/square";
  f.size = {3, 3};
  f.sortingOrder = 1;
  for (float x : {1.5f - 0.012f, 0.5f}) {  // by the edge, well inside
    auto& b = t.host.world().Create("Back").AddComponent<SpriteRenderer>();
    b.gameObject().SetPosition({x, 0, 0});
    b.sprite = "shapes/square";
    b.size = {0.02f, 0.02f};
    b.color = {1, 0, 0, 1};
  }
  t.Frames(1);
  gl::FrameStats stats;
  gl::Image culled = Render(t.host, &stats);
  EXPECT_EQ(stats.culled, 1) << "only the sprite well inside";
  EXPECT_EQ(Differ(culled, DrawnWhole(t.host)), 0u);
}

TEST_F(Coverage, EveryShippedSceneDrawsTheSameWithWhatIsCoveredLeftOut) {
  GameRun game("", {}, "shipped");
  for (const std::string& scene : game.host.buildOrder()) {
    game.host.LoadSceneNow(scene);
    game.Seconds(1);
    gl::Image culled = Render(game.host);
    EXPECT_EQ(Differ(culled, DrawnWhole(game.host)), 0u) << scene;
  }
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
