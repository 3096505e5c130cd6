// The dessert list under a finger: dragging a gap scrolls it, after a scroll
// a touch on a drawn button presses that button, and at rest no row is cut.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

Vec2 Screen(Vec3 world) {
  return Camera::Main()->WorldToScreen(world);
}

TEST(ScrollPanel, DraggingAGapScrollsTheList) {
  GameRun run("SelectionScreen");
  run.Frames(1);
  auto& view = ObjectRef::Find("Panel (1)").Get<UIScrollView>();
  Vec3 gap{0, 0.5f, 0};  // between the two columns
  run.host.input().SetPointer(true, Screen(gap));
  run.Frames(1);
  for (int i = 1; i <= 10; ++i) {
    run.host.input().MovePointer(Screen(gap + Vec3{0, 0.2f * i, 0}));
    run.Frames(1);
  }
  run.host.input().SetPointer(false, Screen(gap + Vec3{0, 2, 0}));
  run.Frames(1);
  // Two units up out of a range of 9.4556 - 6.9 shows the lower part of the list.
  EXPECT_NEAR(view.normalizedPosition, 1 - 2 / 2.5556f, 0.02f);
  EXPECT_EQ(run.host.activeScene(), "SelectionScreen") << "no button was pressed";
}

TEST(ScrollPanel, AfterTheAutoScrollATouchOnADrawnButtonPressesIt) {
  GameRun run("SelectionScreen");
  run.Frames(1);
  ObjectRef cookies = ObjectRef::Find("CookiesBtn");
  const float before = cookies.Position().y;
  run.Seconds(3);
  Vec3 drawn = cookies.Position();
  EXPECT_NEAR(drawn.y - before, 2.3f, 0.01f) << "the list moved up by one row";
  run.host.input().SetPointer(true, Screen(drawn));
  run.Frames(1);
  run.host.input().SetPointer(false, Screen(drawn));
  run.Frames(1);
  EXPECT_EQ(LoadingScene::SceneNumber, 18);
}

// A dessert button (its picture and its label, which its collider covers) is
// wholly in the list's view or wholly out of it: at the top, where the list
// starts, and at the rest of the auto-scroll. Between the two, every one shows.
TEST(ScrollPanel, AtTheTopAndAtRestEveryRowIsWholeOrOutOfView) {
  const char* buttons[] = {"PlainCakeBtn",     "UnicornCakeBtn", "FrozenDessertBtn",
                           "SuperheroCakeBtn", "CaptainCakeBtn", "BerryCakeBtn",
                           "CookiesBtn",       "CosmeticsBtn"};
  GameRun run("SelectionScreen");
  ObjectRef panel = ObjectRef::Find("Panel (1)");
  const float half = panel.Get<UIScrollView>().viewSize.y / 2;
  std::set<std::string> shown;
  auto check = [&](const char* when) {
    const float top = panel.Position().y + half, bottom = panel.Position().y - half;
    int inView = 0;
    for (const char* name : buttons) {
      Bounds b = ObjectRef::Find(name).Get<BoxCollider2D>().worldBox().bounds;
      bool inside = b.min.y >= bottom && b.max.y <= top;
      bool outside = b.max.y <= bottom || b.min.y >= top;
      EXPECT_TRUE(inside || outside) << name << " is cut by the view " << when;
      if (inside) shown.insert(name), ++inView;
    }
    EXPECT_EQ(inView, 6) << "three whole rows " << when;
  };
  run.Frames(1);
  check("at the top");
  run.Seconds(3);
  EXPECT_FLOAT_EQ(panel.Get<UIScrollView>().normalizedPosition, 0.1f);
  check("at rest");
  EXPECT_EQ(shown.size(), std::size(buttons));
}

}  // namespace
}  // namespace dk::test
