// Bites drawn once into their container's layer look as they do drawn one by
// one every frame: the holes pixel for pixel, the rims too except inside the
// holes, where no other bite's rim shows any more (and, where rims'
// smoothed edges overlap, by a step or two of rounding). Eating again makes the
// dessert whole, a layer follows its container, and a window that redraws
// only what changed shows each new bite.
#ifdef DK_HAVE_SDL

#include <cmath>
#include <vector>

#include "core/GameTestHost.hpp"
#include "eating/Bites.hpp"
#include "game/EndScreens.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"
#include "platform/sdl/RenderFixture.hpp"

namespace dk::test {
namespace {

bool Same(const gl::Image& a, const gl::Image& b, int x, int y) {
  return std::memcmp(a.At(x, y), b.At(x, y), 4) == 0;
}

// Where smoothed rim edges overlap, blending them together first and then
// over the dessert rounds differently from blending them one after the
// other: a step per overlapping edge, two at most in these meals.
constexpr int kRounding = 2;

int Apart(const gl::Image& a, const gl::Image& b, int x, int y) {
  int d = 0;
  for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c])));
  return d;
}

class BakedBites : public RenderTest {
 protected:
  // A dessert over the bare background, its outline smaller than it (rims
  // show only inside), and the shipped bite: a hole through orders 0..40
  // and its rim at 41 inside the outline.
  void Kitchen(GameRun& run) {
    World& w = run.host.world();
    ObjectRef dessert = w.Create("Dessert");
    auto& sr = dessert.AddComponent<SpriteRenderer>();
    sr.sprite = "backgrounds/bg_kitchen";
    sr.size = {4, 4};
    sr.color = {0.6f, 1, 0.6f, 1};  // never the background's colour
    sr.sortingOrder = 10;
    sr.maskInteraction = MaskInteraction::VisibleOutsideMask;
    ObjectRef outline = w.Create("BiteShape", dessert);
    auto& om = outline.AddComponent<SpriteMask>();
    om.size = {3, 3};
    om.customRange = true;
    om.backSortingOrder = om.frontSortingOrder = 41;
    bite_ = w.Create("DepthMask");
    bite_.SetPosition({-20, 0, 0});
    auto& m = bite_.AddComponent<SpriteMask>();
    m.sprite = "finish/bite";
    m.size = {1.2f, 1.2f};
    m.customRange = true;
    m.backSortingOrder = 0;
    m.frontSortingOrder = 40;
    m.baked = true;
    auto& edge = w.Create("Edge", bite_).AddComponent<SpriteRenderer>();
    edge.sprite = "finish/bite_edge";
    edge.size = {1.5f, 1.5f};
    edge.sortingOrder = 41;
    edge.maskInteraction = MaskInteraction::VisibleInsideMask;
    container_ = w.Create("ToppingParentEat");
    run.Frames(1);
  }
  // Bites on a tight spiral round (cx, cy), each overlapping those before.
  void Bite(GameRun& run, int from, int to, float cx = 0, float cy = 0) {
    for (int i = from; i < to; ++i) {
      float r = 0.18f * std::sqrt(float(i)), a = 2.4f * float(i);
      Place(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    run.Frames(1);
  }
  ObjectRef Place(float x, float y) {
    ObjectRef source = bite_ ? bite_ : ObjectRef::Find("DepthMask");
    ObjectRef parent = container_ ? container_ : ObjectRef::Find("ToppingParentEat");
    ObjectRef b = game::PlaceBite(source, {x, y, 0}, parent);
    EXPECT_TRUE(b);
    bites_.push_back(b);
    return b;
  }
  gl::Image RenderOneByOne(GameRun& run) {
    presenter().renderer().SetBaking(false);
    gl::Image img = Render(run.host);
    presenter().renderer().SetBaking(true);
    return img;
  }
  void Rims(bool on) {
    for (ObjectRef b : bites_)
      if (b) b.Child(0).SetActive(on);
  }

  // Baked against drawn one by one.
  struct Diff {
    size_t total = 0, inHoles = 0, rounding = 0, wrong = 0;
  };
  // `whole` is the picture before any bite: a pixel that differs from it
  // with the rims hidden is in a hole.
  Diff Compare(GameRun& run, const gl::Image& whole) {
    gl::Image baked = Render(run.host), old = RenderOneByOne(run);
    Rims(false);
    gl::Image bare = Render(run.host), bareOld = RenderOneByOne(run);
    Rims(true);
    EXPECT_EQ(Differ(bare, bareOld), 0u) << "the holes are where the masks cut them";
    EXPECT_EQ(Differ(Render(run.host), baked), 0u) << "drawn again from scratch, the same";
    Diff d;
    for (int y = 0; y < baked.h; ++y)
      for (int x = 0; x < baked.w; ++x) {
        if (Same(baked, old, x, y)) continue;
        ++d.total;
        if (!Same(bareOld, whole, x, y))
          ++d.inHoles;
        else if (Apart(baked, old, x, y) <= kRounding)
          ++d.rounding;
        else
          ++d.wrong;
      }
    EXPECT_EQ(d.wrong, 0u) << "off the holes the rims look as they did";
    return d;
  }
  ObjectRef bite_, container_;
  std::vector<ObjectRef> bites_;
};

TEST_F(BakedBites, LookAsDrawnOneByOneSaveForRimsInsideOtherHoles) {
  GameRun run("", {}, "shipped");
  Kitchen(run);
  const gl::Image whole = Render(run.host);
  int taken = 0;
  for (int n : {1, 5, 40}) {
    SCOPED_TRACE(std::to_string(n) + " bites");
    Bite(run, taken, n);
    taken = n;
    Diff d = Compare(run, whole);
    EXPECT_LE(d.rounding, size_t(n) * 10) << "rounding only where smoothed edges overlap";
    if (n == 1) {
      EXPECT_EQ(d.total, 0u) << "one bite is drawn exactly as before";
    }
    if (n == 40) {
      EXPECT_GT(d.inHoles, 0u) << "overlapping bites keep each other's rims out of their holes";
    }
  }
  container_.DestroyChildren();  // what eating again does to the bites
  bites_.clear();
  run.Frames(1);
  EXPECT_EQ(Differ(Render(run.host), whole), 0u) << "eaten again, the dessert is whole";
  Bite(run, 0, 3, 0.5f, 0.5f);
  Compare(run, whole);
}

TEST_F(BakedBites, ARimStaysOutOfAnEarlierHole) {
  GameRun run("", {}, "shipped");
  Kitchen(run);
  Place(0, 0);     // its hole reaches about 0.46 from its middle
  Place(0.9f, 0);  // its rim's ring spans 0.46 to 0.6 from its middle
  run.Frames(1);
  gl::Image baked = Render(run.host), old = RenderOneByOne(run);
  Rims(false);
  gl::Image bare = Render(run.host);
  const float x = 0.36f;  // in the first hole, on the second rim's ring
  EXPECT_TRUE(PixelAt(baked, x, 0).Near(PixelAt(bare, x, 0), 0))
      << "the first hole shows what lies under the dessert: " << PixelAt(baked, x, 0) << " vs "
      << PixelAt(bare, x, 0);
  EXPECT_FALSE(PixelAt(old, x, 0).Near(PixelAt(bare, x, 0), 12))
      << "drawn one by one, the second rim showed there";
  EXPECT_TRUE(PixelAt(baked, 0.9f, 0.53f).Near(PixelAt(old, 0.9f, 0.53f), 0))
      << "on the dessert the second rim shows as before";
  EXPECT_FALSE(PixelAt(baked, 0.9f, 0.53f).Near(PixelAt(bare, 0.9f, 0.53f), 12));
}

TEST_F(BakedBites, FollowTheirContainerAndReachAWindowThatKeepsItsPixels) {
  GameRun run("", {}, "shipped");
  Kitchen(run);
  const gl::Image whole = Render(run.host);
  KeptTarget window(presenter());
  window.Draw(run.host);
  Bite(run, 0, 5);
  window.Draw(run.host);
  EXPECT_EQ(Differ(window.Read(), Render(run.host)), 0u) << "the window shows the new bites";
  Bite(run, 5, 6);
  window.Draw(run.host);
  EXPECT_EQ(Differ(window.Read(), Render(run.host)), 0u) << "and the one after";

  // Half a unit is whole pixels: the layer moves as the bites drawn one by one do.
  container_.SetPosition({0.5f, 0.3f, 0});
  run.Frames(1);
  Compare(run, whole);
}

// The shipped end screens bake their bites, and eating again there leaves
// the dessert as it is drawn with no bites.
TEST_F(BakedBites, OnTheShippedEndScreens) {
  const char* const scenes[][2] = {{"4.Topping", "Toppings"}, {"Scene5", "Scene_5"}};
  for (const auto& [scene, script] : scenes) {
    SCOPED_TRACE(scene);
    bites_.clear();
    GameRun run(scene, {}, "shipped");
    run.Frames(2);
    CallHandler(ObjectRef::Find(script), "Next1");
    run.Seconds(3);
    Bite(run, 0, 40, 0, -0.3f);
    gl::Image baked = Render(run.host), old = RenderOneByOne(run);
    Rims(false);
    EXPECT_EQ(Differ(Render(run.host), RenderOneByOne(run)), 0u) << "the holes";
    gl::Image bare = RenderOneByOne(run);
    Rims(true);
    size_t wrong = 0;
    for (int y = 0; y < baked.h; ++y)
      for (int x = 0; x < baked.w; ++x)
        if (Apart(baked, old, x, y) > kRounding && Same(old, bare, x, y)) ++wrong;
    EXPECT_EQ(wrong, 0u) << "only where a rim showed does the picture change";
    game::EatAgain();
    run.Frames(1);
    EXPECT_EQ(Differ(Render(run.host), RenderOneByOne(run)), 0u) << "eaten again";
  }
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
