// The egg handler on the fixture bowl: either order, both in one frame, and
// the next ingredient jumping in only once both eggs are in.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "feedback/StopAni.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/UnicornCol.hpp"

namespace dk::test {
namespace {

// Adds up the plays of each direct child of "Sounds", so the tests can count egg sounds without
// knowing which source played them.
int SoundsPlayed() {
  int n = 0;
  ObjectRef sounds = ObjectRef::Find("Sounds");
  for (int i = 0; i < sounds.ChildCount(); ++i)
    n += sounds.Child(i).Get<AudioSource>().timesPlayed();
  return n;
}

TEST(StopAni, EggsInEitherOrderBringTheSugarOnlyWhenBothAreIn) {
  // Each order gets its own GameRun, so flags, eggs and play counts start afresh. With false, egg0
  // goes in first and only A may be set; with true, egg1 goes first and only B.
  for (bool secondFirst : {false, true}) {
    SCOPED_TRACE(secondFirst ? "egg1 first" : "egg0 first");
    GameRun run("MixBench", {}, "mix");
    run.Frames(1);
    auto* bowl = FindObjectOfType<UnicornCol>();
    ObjectRef sugar = ObjectRef::Find("Sugar");
    const Vec3 sugarStart = sugar.Position();
    const char* first = secondFirst ? "egg1" : "egg0";
    const char* second = secondFirst ? "egg0" : "egg1";
    ObjectRef::Find(first).SendMessage("StopEggUnicorn");
    // No frame has run since the message, so the handler must set the flag within SendMessage
    // itself.
    EXPECT_EQ(bowl->A, !secondFirst);
    EXPECT_EQ(bowl->B, secondFirst);
    EXPECT_TRUE(ObjectRef::Find(secondFirst ? "L3" : "L2").ActiveSelf());
    // This wait is longer than the 1.1 s in which the sugar lands after the second egg, so a jump
    // started too early would show here.
    run.Seconds(1.2f);
    EXPECT_EQ(sugar.Position(), sugarStart) << "one egg is not enough";
    EXPECT_FALSE(ObjectRef::Find(first).IsValid()) << "the cracked egg is gone";
    ObjectRef::Find(second).SendMessage("StopEggUnicorn");
    EXPECT_TRUE(bowl->A && bowl->B);
    run.Seconds(1.1f);
    EXPECT_NEAR(sugar.Position().x, 2.26f, 1e-3);
    EXPECT_NEAR(sugar.Position().y, -1.82f, 1e-3);
    EXPECT_EQ(SoundsPlayed(), 2);
  }
}

TEST(StopAni, TwoEggsInOneFrameRunTwoFullEggSteps) {
  GameRun run("MixBench", {}, "mix");
  run.Frames(1);
  ObjectRef::Find("egg0").SendMessage("StopEggUnicorn");
  ObjectRef::Find("egg1").SendMessage("StopEggUnicorn");
  // One frame has to finish both eggs: two sounds and two removals, so the second message may not
  // be swallowed by the first.
  run.Frames(1);
  EXPECT_EQ(SoundsPlayed(), 2);
  EXPECT_FALSE(ObjectRef::Find("egg0").IsValid());
  EXPECT_FALSE(ObjectRef::Find("egg1").IsValid());
  run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("Sugar").Position().x, 2.26f, 1e-3);
}

TEST(StopAni, TheEggsCrackAfterTheirDropAndReportTheirEnd) {
  // Dropped into the bowl, an egg moves over it, cracks (its animation) and
  // the animation's end event finishes the egg.
  GameRun run("MixBench", {}, "mix");
  run.Frames(1);
  ObjectRef egg = ObjectRef::Find("egg0");
  // Placing the egg on the bowl stands in for a finger drop.
  egg.SetPosition({-1, 0, 0});
  run.Frames(3);
  EXPECT_EQ(egg.GetComponent<Drag>(), nullptr);
  // The sound is due by now, while the end event that removes the egg and sets A gets another 0.6
  // s.
  run.Seconds(1.1f);
  EXPECT_EQ(ObjectRef::Find("Egg drop").Get<AudioSource>().timesPlayed(), 1);
  run.Seconds(0.6f);
  EXPECT_FALSE(egg.IsValid());
  EXPECT_TRUE(FindObjectOfType<UnicornCol>()->A);
}

}  // namespace
}  // namespace dk::test
