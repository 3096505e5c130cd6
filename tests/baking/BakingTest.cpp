// The oven on the shipped scenes: the batter into the pot, door, pot, knob,
// the bar over 5 s, the baked pot and the hand-over by code and by order.
#include <gtest/gtest.h>

#include "baking/Baking.hpp"
#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// Pours the batter and bakes; returns the time from the knob press to the
// moment "Next" has arrived.
struct Oven {
  GameRun& run;
  void PourBatter() {
    run.Frames(2);
    ObjectRef::Find("BowlBaking").SetPosition(ObjectRef::Find("Pot").Position());
    ASSERT_TRUE(
        run.Until([] { return std::abs(ObjectRef::Find("oven").Position().x) < 1e-3f; }, 12));
  }
  void Load(std::initializer_list<const char*> pots) {
    run.Press("oven");
    run.Seconds(1.1f);
    for (const char* p : pots) {
      run.Press(p);
      run.Frames(2);
    }
    ASSERT_TRUE(
        run.Until([] { return ObjectRef::Find("KnobBtn").Get<BoxCollider2D>().enabled; }, 6));
  }
};

TEST(Baking, TheBarFillsOverFiveSecondsAndTheBakedPotComesOut) {
  GameRun run("1.Baking", {}, "shipped");
  Oven oven{run};
  oven.PourBatter();
  oven.Load({"Pot"});
  ObjectRef mask = ObjectRef::Find("BarMask");
  const float start = mask.Position().x;
  run.Press("KnobBtn");
  run.Seconds(2.0f);
  EXPECT_TRUE(ObjectRef::Find("OvenBar").ActiveSelf());
  EXPECT_NEAR(mask.Position().x, start, 0.05f) << "the bar starts after the knob has turned";
  run.Seconds(2.5f);
  EXPECT_NEAR(mask.Position().x, start + (3.94f - start) * 0.5f, 0.05f) << "half way at 2.5 s";
  run.Seconds(2.6f);
  EXPECT_FALSE(ObjectRef::Find("OvenBar").ActiveSelf());
  EXPECT_EQ(ObjectRef::Find("Potin").Get<SpriteRenderer>().sprite, "kitchen/pot_baked");
  // 1 + 1 + 5 + 1 s, then the 1 s delay and 1 s slide of "Next".
  run.Seconds(2.9f);
  EXPECT_NEAR(ObjectRef::Find("Next").Position().x, 2.2f, 1e-3);
  EXPECT_NEAR(ObjectRef::Find("Pot").Position().y, -2.05f, 1e-3);
}

TEST(Baking, NextGoesByCodeAndNext1ByBuildOrder) {
  {
    GameRun run("1.Baking", {}, "shipped");
    run.Frames(1);
    FindObjectOfType<Baking>()->Next();
    EXPECT_TRUE(run.UntilScene("LoadingScene", 1));
    EXPECT_EQ(LoadingScene::SceneNumber, 7);
  }
  {
    GameRun run("1.SBaking", {}, "shipped");
    run.Frames(1);
    FindObjectOfType<Baking>()->Next1();
    EXPECT_TRUE(run.UntilScene("2.SCreaming", 1));
  }
}

}  // namespace
}  // namespace dk::test
