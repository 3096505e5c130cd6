// The feedback vocabulary on a scene that includes the shipped "Feedback"
// set: the click's fair draw over its 18 sounds, the spark that follows the
// object, and which sounds and emitters each celebration uses.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "feedback/brindle.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

using brindle_namespace::brindle;

// Reads how often a named sound has played; together with Burst, its twin for emitters, it lets
// the tests judge each brindle call by the scene objects it sets off. Both return running totals
// for the whole run, so an expected value includes the calls made earlier in the same test.
int Played(const char* name) {
  return ObjectRef::Find(name).Get<AudioSource>().timesPlayed();
}
int Burst(const char* name) {
  return ObjectRef::Find(name).Get<ParticleEmitter>().timesPlayed();
}

TEST(Brindle, ClickDrawsEachOfTheEighteenSoundsEqually) {
  GameRun run("Scene1");
  constexpr int kDraws = 18 * 2000;
  for (int i = 0; i < kDraws; ++i) brindle::click();
  // Chi-square with 17 degrees of freedom: 40.8 is the 0.1 % critical value.
  double expected = kDraws / 18.0, chi2 = 0;
  for (const char* name : brindle::ClickNames()) {
    int n = Played(name);
    EXPECT_GT(n, 0) << name;
    // With 36000 draws each sound is expected 2000 times; one played 2100 times adds 100 * 100 /
    // 2000 = 5 to the sum.
    chi2 += (n - expected) * (n - expected) / expected;
  }
  EXPECT_LT(chi2, 40.8);
  EXPECT_STREQ(brindle::ClickName(1), "click-1");
  EXPECT_STREQ(brindle::ClickName(12), "Click-12");
  // Numbers start at 1, and from 13 on the name uses an underscore and the number less 12, so 18
  // gives click_6.
  EXPECT_STREQ(brindle::ClickName(13), "click_1");
  EXPECT_STREQ(brindle::ClickName(18), "click_6");
  EXPECT_FALSE(run.MissingObjectLogged());
}

TEST(Brindle, HitMovesTheSparkToTheObjectIncludingItsDepth) {
  GameRun run("Scene1");
  ObjectRef target = ObjectRef::Find("Target");
  brindle::hit(target);
  EXPECT_EQ(ObjectRef::Find("Hit_03").Position(), (Vec3{1.5f, -2, 3}));
  EXPECT_EQ(Burst("Hit_03"), 1);
  // A second target with a negative depth shows that the spark's position is replaced, not added
  // to.
  target.SetPosition({-1, 0.5f, -2});
  brindle::hit(target);
  EXPECT_EQ(ObjectRef::Find("Hit_03").Position(), (Vec3{-1, 0.5f, -2}));
  EXPECT_EQ(Burst("Hit_03"), 2);
}

TEST(Brindle, PraiseAndCelebrationsPlayTheirOwnObjects) {
  GameRun run("Scene1");
  // Object names do not always follow the function names: good_job plays "Great job".
  const std::vector<std::pair<void (*)(), const char*>> praise = {
      {&brindle::amazing, "Amazing"},         {&brindle::amazing_u, "Amazing you did it"},
      {&brindle::fantastic, "Fantastic"},     {&brindle::good_job, "Great job"},
      {&brindle::nice, "Nice work"},          {&brindle::very_good, "Very good"},
      {&brindle::outstanding, "Outstanding"}, {&brindle::splendid, "Splendid"}};
  for (auto& [say, name] : praise) {
    say();
    EXPECT_EQ(Played(name), 1) << name;
  }

  brindle::particles_1();
  EXPECT_EQ(Played("particle_1"), 1);
  EXPECT_EQ(Burst("particles_set_1"), 1);
  EXPECT_EQ(Burst("last_2 (1)"), 1);
  brindle::particles_2();
  EXPECT_EQ(Played("particles_3"), 1);
  EXPECT_EQ(Burst("particles_set_2"), 1);
  EXPECT_EQ(Burst("last_2 (1)"), 2);
  brindle::particles_3();
  EXPECT_EQ(Played("particles_3"), 2) << "the same sound as particles_2";
  EXPECT_EQ(Burst("last_2 (1)"), 3);
  // Totals unchanged since the earlier calls show that particles_3 bursts neither set.
  EXPECT_EQ(Burst("particles_set_1"), 1);
  EXPECT_EQ(Burst("particles_set_2"), 1);
  EXPECT_EQ(Played("particle_1"), 1);
}

}  // namespace
}  // namespace dk::test
