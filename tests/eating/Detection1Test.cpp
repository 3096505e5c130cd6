// The captain cake's base slider on the shipped scene: Cake2 grows only while
// the dragged base overlaps it, reaches full size after the fixed number of
// overlapping frames, sends the base away and brings the mould in.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameTestHost.hpp"
#include "eating/Detection1.hpp"
#include "eating/FancyDrag3.hpp"
#include "game/GameManager.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::test {
namespace {

struct SliderRun : GameRun {
  SliderRun() : GameRun("3.CaptainMaking", {}, "shipped") { Frames(2); }
  void Finger(bool down, Vec3 world) {
    host.input().SetPointer(down, Camera::Main()->WorldToScreen(world));
    Frames(1);
  }
  ObjectRef Cake() { return ObjectRef::Find("Cake2"); }
  ObjectRef Base() { return ObjectRef::Find("cake-base"); }
};

TEST(Detection1, TheSliderGrowsTheCakeOnlyWhileItOverlaps) {
  SliderRun run;
  Vec3 start = run.Base().Position();
  run.Finger(true, start);
  run.Finger(true, {3, 3.5f, 0});  // x stays on the rail, y stops at its top
  EXPECT_NEAR(run.Base().Position().x, FancyDrag3::kX, 1e-4f);
  EXPECT_NEAR(run.Base().Position().y, FancyDrag3::kMaxY, 1e-4f);
  EXPECT_TRUE(run.Cake().Get<Detection1>().enabled);
  run.Finger(false, {3, 3.5f, 0});
  EXPECT_FALSE(run.Cake().Get<Detection1>().enabled) << "release switches the growth off";
  float before = run.Cake().LocalScale().x;
  run.Frames(30);
  EXPECT_FLOAT_EQ(run.Cake().LocalScale().x, before);
}

TEST(Detection1, FullSizeAfterTheFixedNumberOfOverlappingFramesSendsTheBaseAway) {
  SliderRun run;
  GameManager::Instance().Count = 7;
  // The cake starts at the scale content gives it (big enough to read).
  const float start = run.Cake().Get<Detection1>().x;
  ASSERT_NEAR(run.Cake().LocalScale().x, start, 1e-6f);
  ASSERT_LT(start, 1);
  // Hold the base on the cake: every frame of the hold is a drag frame.
  run.Finger(true, run.Base().Position());
  int frames = 0;
  while (run.Cake().GetComponent<Detection1>() && frames < 400) {
    run.Finger(true, {0.17f, 0.6f, 0});
    ++frames;
  }
  // From the start to above 1 in steps of 0.002 (from 0.3: 351 frames); the
  // first drag frame only moves the base onto the cake.
  EXPECT_NEAR(frames, std::ceil((1 - start) / 0.002f) + 1, 1);
  EXPECT_FALSE(run.Cake().GetComponent<BoxCollider3D>());
  EXPECT_FALSE(run.Base().GetComponent<FancyDrag3>());
  EXPECT_EQ(GameManager::Instance().Count, 0);
  run.Finger(true, {0.17f, 0.0f, 0});  // the finger is still down: nothing to switch on
  run.Finger(false, {0.17f, 0.0f, 0});
  run.Seconds(1.1f);
  EXPECT_NEAR(run.Base().Position().x, -20, 1e-3f);
  EXPECT_NEAR(ObjectRef::Find("circle-mold").Position().x, 0.17f, 1e-3f);
  EXPECT_GT(run.Cake().LocalScale().x, 1);
  EXPECT_FALSE(run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
