// Eating on the headless host: presses leave bites under their container at
// the touch point, crumbs only inside the eating area and only for their
// effect, and EatAgain makes the dessert whole.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "eating/EatScript.hpp"
#include "eating/EatScript1.hpp"
#include "game/EndScreens.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

struct EatRun : GameRun {
  EatRun() : GameRun("Eat", {}, "finish") {
    // The end-screen routines attach the eating pair to "bg".
    ObjectRef::Find("bg").AddComponent<FinalScene>();
    ObjectRef::Find("bg").AddComponent<EatScript>();
    Frames(1);
  }
  void Touch(Vec3 world) {
    Vec2 s = Camera::Main()->WorldToScreen(world);
    host.input().SetPointer(true, s);
    Frames(1);
    host.input().SetPointer(false, s);
    Frames(1);
  }
  std::vector<ObjectRef> Under(const char* parent) {
    std::vector<ObjectRef> out;
    ObjectRef p = ObjectRef::Find(parent);
    for (int k = 0; k < p.ChildCount(); ++k) out.push_back(p.Child(k));
    return out;
  }
  int EatPlays() { return ObjectRef::Find("eat").Get<AudioSource>().timesPlayed(); }
};

void ExpectAt(ObjectRef o, Vec3 p) {
  EXPECT_NEAR(o.Position().x, p.x, 1e-3f) << o.Name();
  EXPECT_NEAR(o.Position().y, p.y, 1e-3f) << o.Name();
  EXPECT_NEAR(o.Position().z, p.z, 1e-3f) << o.Name();
}

TEST(Eating, APressBitesUnderItsContainerAtTheTouchPoint) {
  EatRun run;
  run.Touch({1, -1, 0});
  auto eaten = run.Under("ToppingParentEat");
  ASSERT_EQ(eaten.size(), 2u);  // the bite and its crumbs
  EXPECT_EQ(eaten[0].Get()->name, "DepthMask(Clone)");
  EXPECT_EQ(eaten[1].Get()->name, "Particle(Clone)");
  ExpectAt(eaten[0], {1, -1, 0});
  ExpectAt(eaten[1], {1, -1, 0});
  EXPECT_FLOAT_EQ(eaten[0].EulerAngles().z, 0);  // the template's tilt is not copied
  EXPECT_TRUE(eaten[1].Get<ParticleEmitter>().IsPlaying());
  EXPECT_EQ(run.EatPlays(), 1);
  EXPECT_FALSE(run.host.input().cursorVisible);
  EXPECT_TRUE(run.Under("ContainerB").empty());

  // The content's own eating object bites under "ContainerB", silently.
  run.Touch({0.3f, 2.5f, 0});
  auto plate = run.Under("ContainerB");
  ASSERT_EQ(plate.size(), 1u);
  ExpectAt(plate[0], {0.3f, 2.5f, 0});
  auto& rect = ObjectRef::Find("Plate").Get<EatScript1>().fsScript;
  EXPECT_NEAR(rect.xay, 0.3f, 1e-3f);
  EXPECT_NEAR(rect.yay, 2.5f, 1e-3f);
  EXPECT_EQ(run.Under("ToppingParentEat").size(), 2u);
  EXPECT_EQ(run.EatPlays(), 1);
}

TEST(Eating, OnlyTheEatingAreaBites) {
  EatRun run;
  struct Case {
    float x, y;
    bool bites;
  } cases[] = {{22.2f, 0, false},  {-22.2f, 0, false},   {0, 22.0f, false}, {0, -22.3f, false},
               {0, -22.25f, true}, {22.1f, 21.9f, true}, {0, 0, true}};
  FinalScene maker;
  for (const Case& c : cases) {
    size_t before = run.Under("ToppingParentEat").size();
    int plays = run.EatPlays();
    maker.AddMask(c.x, c.y);
    size_t added = run.Under("ToppingParentEat").size() - before;
    EXPECT_EQ(added, c.bites ? 2u : 0u) << c.x << ", " << c.y;
    EXPECT_EQ(run.EatPlays() - plays, c.bites ? 1 : 0) << c.x << ", " << c.y;
  }
}

TEST(Eating, CrumbsGoWhenTheirEffectEndsAndBitesStay) {
  EatRun run;
  for (int k = 0; k < 3; ++k) run.Touch({0.5f, 0.5f, 0});
  EXPECT_EQ(run.Under("ToppingParentEat").size(), 6u);  // stacked on one point
  EXPECT_EQ(run.EatPlays(), 3);
  run.Seconds(2);
  auto left = run.Under("ToppingParentEat");
  ASSERT_EQ(left.size(), 3u);
  for (ObjectRef b : left) EXPECT_EQ(b.Get()->name, "DepthMask(Clone)");
}

TEST(Eating, AFastMealKeepsOnlyTheNewestCrumbsInTheAir) {
  EatRun run;
  FinalScene maker;
  const int bites = int(FinalScene::kMaxCrumbs) + 10;
  for (int k = 0; k < bites; ++k) maker.AddMask(0.01f * k, 0);
  run.Frames(1);
  int bitesLeft = 0, crumbs = 0;
  for (ObjectRef o : run.Under("ToppingParentEat"))
    (o.Get()->name == "DepthMask(Clone)" ? bitesLeft : crumbs) += 1;
  EXPECT_EQ(bitesLeft, bites);
  EXPECT_EQ(crumbs, int(FinalScene::kMaxCrumbs));
  // The oldest crumbs went early; their own timers then find nothing to do.
  run.Seconds(2);
  EXPECT_EQ(run.Under("ToppingParentEat").size(), size_t(bites));
  EXPECT_FALSE(run.MissingObjectLogged());
}

TEST(Eating, EatAgainMakesTheDessertWholeAndTheNextPressBitesAtOnce) {
  EatRun run;
  run.Touch({-1, 0, 0});
  run.Touch({1, 0, 0});
  run.Touch({0.3f, 2.5f, 0});
  EatAgain();
  run.Frames(1);
  EXPECT_TRUE(run.Under("ToppingParentEat").empty());
  EXPECT_EQ(run.Under("ContainerB").size(), 1u);  // not the end screen's bites
  EXPECT_EQ(ObjectRef::Find("particles_set_2").Get<ParticleEmitter>().timesPlayed(), 1);

  run.Touch({0, -1, 0});
  EXPECT_EQ(run.Under("ToppingParentEat").size(), 2u);

  EatAgain();  // a second time with nothing but the effects to do is harmless
  run.Frames(1);
  EatAgain();
  run.Frames(1);
  EXPECT_TRUE(run.Under("ToppingParentEat").empty());
  EXPECT_FALSE(run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
