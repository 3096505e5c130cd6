// A bite on a shipped end screen takes only the dessert: every pixel it
// changes is one the dessert covers, so the plate, the table and the wall
// around a bite at the dessert's edge stay exactly as they were.
#ifdef DK_HAVE_SDL

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/GameTestHost.hpp"
#include "eating/Bites.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"
#include "sdl/RenderFixture.hpp"

namespace dk::test {
namespace {

bool Changed(const sdl::Image& a, const sdl::Image& b, int x, int y) {
  const uint8_t *p = a.At(x, y), *q = b.At(x, y);
  for (int c = 0; c < 3; ++c)
    if (std::abs(int(p[c]) - int(q[c])) > 2) return true;
  return false;
}

// The pixels where two images differ, grown by `grow` pixels (edge smoothing).
std::vector<bool> Differences(const sdl::Image& a, const sdl::Image& b, int grow) {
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
    run.Frames(2);
    CallHandler(ObjectRef::Find(c.script), c.scene == std::string("5.BFFinal") ? "Next2" : "Next1");
    run.Seconds(3);  // the dessert is in place and the buttons are in
    sdl::Image before = Render(run.host);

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
    sdl::Image bare = Render(run.host);
    room(false);
    sdl::Image empty = Render(run.host);
    hidden(false);
    sdl::Image alone = Render(run.host);
    room(true);
    std::vector<bool> dessert = Differences(before, bare, 2), own = Differences(alone, empty, 2);
    for (size_t i = 0; i < dessert.size(); ++i) dessert[i] = dessert[i] || own[i];
    int x0 = before.w, y1 = 0;
    for (int y = 0; y < before.h; ++y)
      for (int x = 0; x < before.w; ++x)
        if (own[size_t(y) * size_t(before.w) + size_t(x)]) {
          x0 = std::min(x0, x);
          y1 = std::max(y1, y);
        }
    ASSERT_LT(x0, before.w) << "the dessert is drawn";

    // A bite over the dessert's lower left corner: half on the dessert, half
    // on the plate and what is around it.
    Vec3 at{float(x0) / 100 - 3 + 0.3f, 4.5f - float(y1) / 100 + 0.35f, 0};
    ASSERT_TRUE(
        game::PlaceBite(ObjectRef::Find("DepthMask"), at, ObjectRef::Find("ToppingParentEat")));
    sdl::Image bitten = Render(run.host);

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
