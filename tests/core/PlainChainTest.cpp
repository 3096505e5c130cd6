// The plain-cake scene scripts: counters reset on entry, the wobble added
// once, and the oven's bake as a child watches it.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "core/SceneOne.hpp"
#include "core/SceneThree.hpp"
#include "feedback/Rotstion.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/HashTween.hpp"

namespace dk::test {
namespace {

// The counters live on the one GameManager, so they outlast a scene load. Values other than zero
// are planted first, so a zero afterwards can only come from the entry of the scene just loaded:
// Scene1 is checked for particle, Scene4 for CountRay and Raycast.
TEST(PlainChain, EnteringAgainStartsTheCountersAfresh) {
  GameRun run("", {}, "shipped");
  GameManager& gm = GameManager::Instance();
  gm.particle = 11;
  gm.CountRay = 31;
  gm.Raycast = 1;
  run.host.LoadSceneNow("Scene1");
  run.Frames(1);
  EXPECT_EQ(gm.particle, 0);
  run.host.LoadSceneNow("Scene4");
  run.Frames(1);
  EXPECT_EQ(gm.CountRay, 0);
  EXPECT_EQ(gm.Raycast, 0);
}

TEST(PlainChain, RotationWobblesTheSceneObjectOnlyOnce) {
  GameRun run("Scene1", {}, "shipped");
  run.Seconds(1);  // the hat's pop-in animation calls Rotation at its end
  ObjectRef hat = ObjectRef::Find("Scene_1");
  // This is the second call, after the one at the end of the pop-in. Both counts below must stay
  // at one, or two swings would turn the same object.
  hat.Get<SceneOne>().Rotation();
  run.Frames(2);
  int wobbles = 0, tweens = 0;
  for (auto& c : hat.Get()->components) {
    wobbles += dynamic_cast<Rotstion*>(c.get()) != nullptr;
    tweens += dynamic_cast<HashTween*>(c.get()) != nullptr;
  }
  EXPECT_EQ(wobbles, 1);
  EXPECT_EQ(tweens, 1);
}

TEST(PlainChain, RotstionTipsAtOnceThenSwingsBackAndForth) {
  GameRun run("Scene1", {}, "shipped");
  ObjectRef egg = ObjectRef::Find("Egg");
  run.Frames(1);  // started: turned to +5, and the swing has run one frame
  EXPECT_NEAR(egg.LocalEulerAngles().z, 5, 0.7f);
  run.Seconds(0.3f);
  float z = egg.LocalEulerAngles().z;
  // The angle may be read as 0 to 360, so a tilt of -5 can come back as 355; 355 - 360 gives -5
  // again.
  EXPECT_NEAR(z > 180 ? z - 360 : z, -5, 0.6f) << "at -5 after 0.3 s";
}

// The oven: the door opens, the tin goes in, and the bake runs on its waits.
TEST(SceneThree, TheBakeFollowsItsWaitsAndTheButtonArrivesTenSecondsAfterTheDoorCloses) {
  GameRun run("Scene3", {}, "shipped");
  run.Frames(2);
  ObjectRef tin = ObjectRef::Find("Bowl"), glass = ObjectRef::Find("Glass");
  EXPECT_FALSE(tin.Get<BoxCollider3D>().enabled) << "the tin waits for the door";
  run.Press("Glass");
  EXPECT_TRUE(tin.Get<BoxCollider3D>().enabled);
  EXPECT_EQ(glass.Get<SpriteRenderer>().sprite, "plain/oven_glass_open");
  Finger f{run};
  f.Drag("Bowl", {0, 1.2f, 0}, 6, false);  // the door closes as the tin starts its move in
  // The clock is read before the finger is lifted, because the lift takes time of its own and
  // every wait below is measured from the closing door.
  double closed = run.host.time().time;
  f.Up();
  EXPECT_EQ(glass.Get<SpriteRenderer>().sprite, "plain/oven_glass_closed");
  EXPECT_EQ(glass.Get<SpriteRenderer>().sortingOrder, 10);
  EXPECT_FALSE(glass.Get<ToolkitButton>().enabled);

  ObjectRef bar = ObjectRef::Find("LoadingBar"), marker = bar.Child(0).Child(0);
  ObjectRef button = ObjectRef::Find("Button"), layer = ObjectRef::Find("Layer");
  // Waits until t seconds after the door closed, not for t more seconds, so small overruns do not
  // add up. The times must be asked for in rising order.
  auto at = [&](double t) { run.Until([&] { return run.host.time().time - closed >= t; }, 12); };
  at(0.5);
  EXPECT_NEAR(bar.Position().x, 0, 1e-3) << "the bar slid in over 0.5 s";
  EXPECT_NEAR(marker.Position().x, 0, 0.05f) << "the marker waits 0.5 s";
  at(4.0);
  // The marker sets off at 0.5 s, so at 4.0 s it has travelled for 3.5 s of its 7 and stands at
  // 1.83.
  EXPECT_NEAR(marker.Position().x, 3.66f * 0.5f, 0.05f) << "linear, half way at 3.5 s of 7";
  EXPECT_TRUE(ObjectRef::Find("Tick").Get<AudioSource>().timesPlayed() == 1);
  at(7.55);
  EXPECT_NEAR(marker.Position().x, 3.66f, 1e-3) << "7 s of travel";
  EXPECT_EQ(layer.Get<ToolkitSprite>().spriteName, "afterbaked");
  EXPECT_EQ(glass.Get<SpriteRenderer>().sprite, "plain/oven_glass_open");
  EXPECT_EQ(ObjectRef::Find("Comp").Get<AudioSource>().timesPlayed(), 0);
  at(8.05);
  EXPECT_EQ(ObjectRef::Find("Comp").Get<AudioSource>().timesPlayed(), 1);
  at(8.6);
  EXPECT_NEAR(bar.Position().x, 10, 1e-3) << "the bar left";
  EXPECT_GT(button.Position().x, 9.9f) << "the button has not started";
  at(9.55);
  EXPECT_NEAR(tin.Position().y, -1.88f, 1e-3);
  // The button rests at 2.25, so a value above 2.26 at 9.55 s shows it still on its way; at 10.05
  // s it must have arrived.
  EXPECT_GT(button.Position().x, 2.26f) << "the 1 s slide starts at 9 s";
  at(10.05);
  EXPECT_NEAR(button.Position().x, 2.25f, 1e-3);
  EXPECT_EQ(glass.Get<SpriteRenderer>().sortingOrder, 1);
}

}  // namespace
}  // namespace dk::test
