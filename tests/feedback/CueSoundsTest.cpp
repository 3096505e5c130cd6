// Moments that answer with a sound of their own: a colour picked, an ad
// closed, the idle hint shown.
#include <gtest/gtest.h>

#include <string>

#include "ads/BrindleAds.hpp"
#include "core/GameTestHost.hpp"
#include "platform/hint/IdleHints.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// A missing AudioSource gives -1, not 0, so a check for zero plays fails instead of passing as
// silence.
int Played(const std::string& name) {
  auto* s = ObjectRef::Find(name).GetComponent<AudioSource>();
  return s ? s->timesPlayed() : -1;
}

struct ColourCase {
  const char* scene;
  const char* target;   // the object whose handler picks the colour
  const char* handler;  // called as the pot's button calls it
  // A negative value means the handler takes no argument. 0 is a real argument, so Lipstick sends
  // SelectColors(0) while NailPolish, with -1, sends NailChange alone.
  int arg;
};

class ColourPickSound : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourPickSound, PickingAColourPlaysItsSound) {
  const ColourCase c = GetParam();
  GameRun run(c.scene, {}, "shipped");
  run.Frames(2);
  // Starting from zero ties the single play checked below to this pick and not to the scene's
  // opening frames.
  ASSERT_EQ(Played("ColourPick"), 0);
  ObjectRef target = ObjectRef::Find(c.target);
  if (c.arg >= 0)
    target.SendMessage(c.handler, c.arg);
  else
    target.SendMessage(c.handler);
  run.Frames(1);
  EXPECT_EQ(Played("ColourPick"), 1);
  EXPECT_FALSE(run.MissingObjectLogged());
}

INSTANTIATE_TEST_SUITE_P(Scenes, ColourPickSound,
                         ::testing::Values(ColourCase{"Lipstick", "Masking", "SelectColors", 0},
                                           ColourCase{"Moulding", "Moulding", "ColorChange", 2},
                                           ColourCase{"NailPolish", "NailPolish", "NailChange",
                                                      -1}));

TEST(AdCloseSound, ClosingTheCrossPromotionOrTheInterstitialPlaysIt) {
  GameRun run("LoadingScene", {}, "shipped");  // the screen that shows both
  AdMediation& ads = run.host.ads();
  ads.Initialize();
  run.Frames(1);
  ASSERT_EQ(Played("AdClose"), 0);
  ASSERT_TRUE(run.host.crossPromotion().Show(true, 0));
  run.Frames(1);
  run.host.crossPromotion().Close();
  // The second frame gives a repeated sound time to show up as a count of 2.
  run.Frames(2);
  EXPECT_EQ(Played("AdClose"), 1) << "heard once per close";

  BrindleAds::Show_Interstatial();
  ASSERT_TRUE(ads.InterstitialShowing());
  // Waits just past the ad's own closing delay before asking it to close.
  run.Seconds(ads.closeAfterSeconds + 0.1f);
  // The count carries on from the first close, 1 + 1 = 2, so the scene must not have changed
  // during the wait.
  ASSERT_EQ(run.host.activeScene(), "LoadingScene");
  ASSERT_TRUE(ads.CloseInterstitial());
  // No frame runs after the close, so the sound has to start within CloseInterstitial itself.
  EXPECT_EQ(Played("AdClose"), 2);
}

TEST(IdleHintSound, EachShowingPlaysTheHintSoundOnce) {
  GameRun run("0.Mixing", {}, "shipped");
  // Stops at the first logged hint, so the count below covers one showing.
  ASSERT_TRUE(run.Until([&] { return run.Logged("idle hint: Floor"); }, 15));
  auto* sound = ObjectRef::Find(IdleHints::kHandName).GetComponent<AudioSource>();
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->clip, IdleHints::kSound);
  EXPECT_EQ(sound->timesPlayed(), 1);
}

}  // namespace
}  // namespace dk::test
