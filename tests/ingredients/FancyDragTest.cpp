// The first plain-cake scene as a child plays it: ingredients into the bowl,
// then the mixer tools; and the free topping drag of the last scene.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "game/GameManager.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::test {
namespace {

// The order matters to the ninth-ingredient test: it drops indexes 0 to 7, "Choco" to "Egg2", and
// keeps "Egg1" at index 8 for last.
const char* kIngredients[] = {"Choco", "Egg",   "Salt", "Water", "Flour",
                              "Milk",  "Sugar", "Egg2", "Egg1"};
const Vec3 kInBowl{-0.2f, -1.55f, 0};

// Drops all nine in table order and hands back the caller's own run. The scene must already have
// run its first frames, so that the ingredients can be grabbed.
GameRun& AllIn(GameRun& run, Finger& f) {
  for (const char* name : kIngredients) f.Drag(name, kInBowl);
  return run;
}

TEST(FancyDrag, AnIngredientDroppedOutsideTheBowlReturnsAtOnce) {
  GameRun run("Scene1", {}, "shipped");
  run.Frames(2);
  Finger f{run};
  ObjectRef egg = ObjectRef::Find("Egg");
  Vec3 home = egg.Position();
  // The last argument leaves the finger down, so the egg's position can be read in mid-drag before
  // Up releases it.
  f.Drag("Egg", {2.4f, -2.2f, 0}, 10, false);
  EXPECT_NEAR(egg.Position().x, 2.4f, 1e-3) << "it follows the finger";
  f.Up();
  EXPECT_EQ(egg.Position(), home) << "back on the shelf in the release frame";
  EXPECT_EQ(GameManager::Instance().particle, 0);
}

TEST(FancyDrag, TheNinthIngredientBringsTheToolsAndTheBowl) {
  GameRun run("Scene1", {}, "shipped");
  run.Frames(2);
  Finger f{run};
  // Only eight go in here, one short of what brings the tools.
  for (int i = 0; i < 8; ++i) f.Drag(kIngredients[i], kInBowl);
  EXPECT_EQ(GameManager::Instance().particle, 8);
  run.Seconds(0.25f);
  EXPECT_EQ(ObjectRef::Find("egg2").LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(ObjectRef::Find("water").LocalScale(), (Vec3{1.1f, 1.1f, 1}));
  EXPECT_FALSE(ObjectRef::Find("Choco").IsValid()) << "a landed ingredient is gone";
  // Eight must not be enough. This wait is longer than the 2.1 s that brings the tools after the
  // ninth, so a count that is off by one would already have moved "B" from 17.
  run.Seconds(2.5f);
  EXPECT_FLOAT_EQ(ObjectRef::Find("B").Position().x, 17) << "the tools wait for the ninth";

  f.Drag("Egg1", kInBowl);
  EXPECT_EQ(GameManager::Instance().particle, 9);
  EXPECT_FLOAT_EQ(ObjectRef::Find("B").Position().x, 17) << "after a delay of 1 s";
  // Covers the 1 s delay and the slide that follows it, from x 17 to 2.37 for "B".
  run.Seconds(2.1f);
  EXPECT_FLOAT_EQ(ObjectRef::Find("B").Position().x, 2.37f);
  EXPECT_FLOAT_EQ(ObjectRef::Find("S").Position().x, 2.37f);
  EXPECT_FLOAT_EQ(ObjectRef::Find("Bowl").Position().x, -0.75f);
}

TEST(FancyDrag, TheToolsDoNothingBeforeAllNineAreIn) {
  GameRun run("Scene1", {}, "shipped");
  run.Frames(2);
  ObjectRef b = ObjectRef::Find("B");
  b.SetPosition({2, -0.3f, 0});  // as if content had it on screen early
  run.Frames(1);
  Finger f{run};
  f.Down({0.1f, -0.6f, 0});  // on the mixer's body, clear of the shelf
  // A long, slow move over the mixer gives the mix ample time to appear if the count of nine were
  // not respected.
  f.Move({0.1f, -0.5f, 0}, 200);
  EXPECT_EQ(ObjectRef::Find("Mix").LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(GameManager::Instance().particle, 0);
  f.Up();
}

// Each tool, dragged and held over the bowl once all nine are in.
class FirstTool : public ::testing::TestWithParam<const char*> {};

// Runs once for "B" and once for "S", each in a fresh scene. Either tool alone must take the count
// from 9 to 10.
TEST_P(FirstTool, FinishingMixingBringsTheNextButton) {
  GameRun run("Scene1", {}, "shipped");
  run.Frames(2);
  Finger f{run};
  AllIn(run, f);
  run.Seconds(2.2f);
  ObjectRef tool = ObjectRef::Find(GetParam());
  bool beater = std::string(GetParam()) == "B";
  // Each tool is grabbed away from its pivot, at a different spot for each shape, so the drag must
  // keep the grab offset.
  Vec3 grab = tool.Position() + (beater ? Vec3{-1.9f, 0, 0} : Vec3{0, 2.2f, 0});
  Vec3 toolStart = tool.Position();
  f.Down(grab);
  // The move asks for more than either tool allows. The mixer would go from x 2.37 to 0.87 but is
  // held at 1.48; the spatula would rise by 0.8 but must keep its y.
  f.Move(grab + Vec3{-1.5f, 0.8f, 0}, 5);
  if (!beater)
    EXPECT_FLOAT_EQ(tool.Position().y, toolStart.y) << "the spatula only moves sideways";
  else
    EXPECT_FLOAT_EQ(tool.Position().x, 1.48f) << "the mixer stays in its box";
  // Held still, the mix keeps playing to its last frame (it is not restarted each frame).
  EXPECT_TRUE(run.Until([] { return GameManager::Instance().particle == 10; }, 6))
      << "mix never ended";
  EXPECT_EQ(ObjectRef::Find("Mix").Get<ToolkitSprite>().spriteName, "7");
  // The log line belongs to the spatula's run only, so the mixer's run must not have it.
  EXPECT_EQ(run.Logged("Hello1"), !beater);
  f.Up();
  run.Seconds(1.1f);
  EXPECT_FLOAT_EQ(ObjectRef::Find("Button").Position().x, 2.25f);
  EXPECT_FLOAT_EQ(tool.Position().x, 22.25f) << "the finished tool leaves";
}
INSTANTIATE_TEST_SUITE_P(Plain, FirstTool, ::testing::Values("B", "S"));

TEST(FancyDrag2, AThrownToppingStopsAtTheRectanglesEdgesAndStays) {
  GameRun run("Scene5", {}, "shipped");
  run.Frames(2);
  ObjectRef a = ObjectRef::Find("a");
  // Starts the topping inside the rectangle, at the depth both results must keep although the drag
  // targets have z 0.
  a.SetPosition({0, 0, -0.5f});
  run.Frames(1);
  Finger f{run};
  struct Case {
    Vec3 to, expect;
  } cases[] = {{{5, 5, 0}, {2, 1.4f, -0.5f}}, {{-5, -5, 0}, {-1.3f, -1.4f, -0.5f}}};
  // Both throws use the same run, so the second starts from the corner where the first ended.
  // Aiming at (5, 5) stops at (2, 1.4), and aiming at (-5, -5) stops at (-1.3, -1.4): the limits
  // are not symmetric in x.
  for (const Case& c : cases) {
    f.Drag("a", c.to);
    EXPECT_EQ(a.Position(), c.expect);
    // Further frames after the release would reveal a late return home, which ingredients do but
    // toppings must not.
    run.Frames(3);
    EXPECT_EQ(a.Position(), c.expect) << "it stays where it was let go";
  }
}

}  // namespace
}  // namespace dk::test
