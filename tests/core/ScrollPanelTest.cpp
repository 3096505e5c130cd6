// The dessert list under a finger: dragging a gap scrolls it, and after a
// scroll a touch on a drawn button presses that button.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "platform/camera/Camera.hpp"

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
  // Two units up out of a range of 4.1 shows the lower part of the list.
  EXPECT_NEAR(view.normalizedPosition, 1 - 2 / 4.1f, 0.02f);
  EXPECT_EQ(run.host.activeScene(), "SelectionScreen") << "no button was pressed";
}

TEST(ScrollPanel, AfterTheAutoScrollATouchOnADrawnButtonPressesIt) {
  GameRun run("SelectionScreen");
  run.Seconds(3);
  ObjectRef cookies = ObjectRef::Find("CookiesBtn");
  Vec3 drawn = cookies.Position();
  EXPECT_GT(drawn.y, -2.5f) << "the list moved up";
  run.host.input().SetPointer(true, Screen(drawn));
  run.Frames(1);
  run.host.input().SetPointer(false, Screen(drawn));
  run.Frames(1);
  EXPECT_EQ(LoadingScene::SceneNumber, 18);
}

}  // namespace
}  // namespace dk::test
