// The shipped end screens as a child sees them: a bite takes only the
// dessert (every pixel it changes is one the dessert covers, so the plate,
// the table and the wall around a bite at the dessert's edge stay exactly as
// they were), and the prompt's words sit inside their banner.
#ifdef DK_HAVE_SDL

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/GameTestHost.hpp"
#include "eating/Bites.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"
#include "platform/sdl/RenderFixture.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

bool Changed(const gl::Image& a, const gl::Image& b, int x, int y) {
  const uint8_t *p = a.At(x, y), *q = b.At(x, y);
  for (int c = 0; c < 3; ++c)
    if (std::abs(int(p[c]) - int(q[c])) > 2) return true;
  return false;
}

// The pixels where two images differ, grown by `grow` pixels (edge smoothing).
std::vector<bool> Differences(const gl::Image& a, const gl::Image& b, int grow) {
  std::vector<bool> out(size_t(a.w) * size_t(a.h), false);
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      if (!Changed(a, b, x, y)) continue;
      for (int dy = -grow; dy <= grow; ++dy)
        for (int dx = -grow; dx <= grow; ++dx) {
          int u = x + dx, v = y + dy;
          if (u >= 0 && v >= 0 && u < a.w && v < a.h)
            out[size_t(v) * size_t(a.w) + size_t(u)] = true;
        }
    }
  return out;
}

// Plays `scene` on to its end screen: its script's end handler, then the slide-ins.
void ToEndScreen(GameRun& run, const char* scene, const char* script) {
  run.Frames(2);
  CallHandler(ObjectRef::Find(script), scene == std::string("5.BFFinal") ? "Next2" : "Next1");
  run.Seconds(3);
}

TEST_F(RenderTest, TheEndScreensPromptIsOneWordingInsideItsBanner) {
  const char* const scenes[][2] = {{"4.Topping", "Toppings"},  {"4.STopping", "Toppings"},
                                   {"4.CTopping", "Toppings"}, {"4.FTopping", "Toppings"},
                                   {"5.BFFinal", "Making"},    {"Scene5", "Scene_5"}};
  for (const auto& [scene, script] : scenes) {
    SCOPED_TRACE(scene);
    GameRun run(scene, {}, "shipped");
    ToEndScreen(run, scene, script);
    ObjectRef text = ObjectRef::Find("text");
    auto& words = text.Get<UIText>();
    EXPECT_EQ(words.text, "Yummy! Take a bite!");
    gl::Image with = Render(run.host);
    words.enabled = false;
    gl::Image without = Render(run.host);
    words.enabled = true;
    // The words' pixels, in world units, against the banner's box less a margin.
    float x0 = 9, x1 = -9, y0 = 9, y1 = -9;
    for (int y = 0; y < with.h; ++y)
      for (int x = 0; x < with.w; ++x)
        if (Changed(with, without, x, y)) {
          float wx = float(x) / 100 - 3, wy = 4.5f - float(y) / 100;
          x0 = std::min(x0, wx), x1 = std::max(x1, wx), y0 = std::min(y0, wy),
          y1 = std::max(y1, wy);
        }
    ASSERT_LT(x0, x1) << "the prompt is drawn";
    ObjectRef banner = text.Child(0);
    Vec2 half = banner.Get<UIImage>().size * 0.5f;
    Vec3 c = banner.Position();
    const float margin = 0.1f;
    EXPECT_GE(x0, c.x - half.x + margin);
    EXPECT_LE(x1, c.x + half.x - margin);
    EXPECT_GE(y0, c.y - half.y + margin);
    EXPECT_LE(y1, c.y + half.y - margin);
    EXPECT_GT(c.x - half.x, -1.6f)
        << "the banner stays clear of the wall clock (its right edge is at -1.63)";
  }
}

TEST_F(RenderTest, ABiteAtTheDessertsEdgeLeavesThePlateAndTheRoomAsTheyWere) {
  struct Case {
    const char* scene;
    const char* script;                // its end-screen handler is Next1
    std::vector<const char*> dessert;  // what a bite may take
    std::vector<const char*> room;     // what must stay whole: the plate, the table, the wall
  } cases[] = {
      {"4.Topping", "Toppings", {"Cake2"}, {"bg", "Table", "cake-base"}},
      {"4.FTopping", "Toppings", {"Pattern"}, {"bg", "Table", "cake-base"}},
      {"5.BFFinal", "Making", {"Cake1"}, {"bg", "Table", "cake-base"}},
      {"Scene5",
       "Scene_5",
       {"CakeBase", "1", "2", "3", "4", "5", "6", "7", "Holder"},
       {"bg", "Plate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRun run(c.scene, {}, "shipped");
    ToEndScreen(run, c.scene, c.script);
    gl::Image before = Render(run.host);

    // Where the dessert is drawn: what changes when it is hidden, over the
    // room and over nothing (its outline may match the plate's).
    auto hidden = [&](bool on) {
      for (const char* d : c.dessert) ObjectRef::Find(d).SetActive(!on);
    };
    auto room = [&](bool on) {
      for (const char* r : c.room)
        if (auto* sr = ObjectRef::Find(r).GetComponent<SpriteRenderer>()) sr->enabled = on;
    };
    hidden(true);
    gl::Image bare = Render(run.host);
    room(false);
    gl::Image empty = Render(run.host);
    hidden(false);
    gl::Image alone = Render(run.host);
    room(true);
    std::vector<bool> dessert = Differences(before, bare, 2), own = Differences(alone, empty, 2);
    for (size_t i = 0; i < dessert.size(); ++i) dessert[i] = dessert[i] || own[i];
    // A bite over the dessert's left edge at half its height (a heart has no
    // lower-left corner): half on the dessert, half on the plate and the room.
    int y0 = before.h, y1 = -1;
    for (int y = 0; y < before.h; ++y)
      for (int x = 0; x < before.w; ++x)
        if (own[size_t(y) * size_t(before.w) + size_t(x)]) {
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    ASSERT_LE(y0, y1) << "the dessert is drawn";
    int ym = (y0 + y1) / 2, x0 = before.w;
    for (int x = 0; x < before.w && x0 == before.w; ++x)
      if (own[size_t(ym) * size_t(before.w) + size_t(x)]) x0 = x;
    Vec3 at{float(x0) / 100 - 3 + 0.3f, 4.5f - float(ym) / 100, 0};
    ASSERT_TRUE(
        game::PlaceBite(ObjectRef::Find("DepthMask"), at, ObjectRef::Find("ToppingParentEat")));
    gl::Image bitten = Render(run.host);

    size_t changed = 0, outside = 0;
    for (int y = 0; y < before.h; ++y)
      for (int x = 0; x < before.w; ++x) {
        if (!Changed(before, bitten, x, y)) continue;
        ++changed;
        if (!dessert[size_t(y) * size_t(before.w) + size_t(x)]) ++outside;
      }
    EXPECT_GT(changed, 2000u) << "the bite takes a piece out of the dessert";
    EXPECT_EQ(outside, 0u) << "pixels off the dessert changed by a bite at (" << at.x << ", "
                           << at.y << ")";
  }
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
