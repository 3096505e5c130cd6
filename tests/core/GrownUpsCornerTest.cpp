// The grown-ups' corner on the real menu: it opens only through the gate,
// its consent row changes what the ad service is asked, and the play-time
// reminder's break screen stops the game until a grown-up sends it away.
#include <gtest/gtest.h>

#include "core/BreakReminder.hpp"
#include "core/GameTestHost.hpp"
#include "game/GrownUps.hpp"
#include "platform/services/Settings.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// Passes the gate as a grown-up would, then runs one frame so that callers can check the result at
// once. A failed ASSERT in here returns from this helper only; the calling test goes on.
void PassGate(GameRun& run) {
  ASSERT_TRUE(run.host.platform().GatePending());
  run.host.platform().PassParentalGate();
  run.Frames(1);
}

TEST(GrownUpsCorner, OpensOnlyThroughTheGate) {
  GameRun run("MainMenu");
  dk::Settings::Current().SetInt("Con", 1);
  run.Frames(2);
  ObjectRef panel = ObjectRef::Find("CornerPanel");
  run.Press("GrownUpsBtn");
  run.Frames(2);
  EXPECT_FALSE(panel.ActiveSelf()) << "the gate comes first";
  EXPECT_TRUE(ObjectRef::Find("GatePanel").ActiveSelf());
  run.host.platform().CancelParentalGate();
  run.Frames(2);
  EXPECT_FALSE(panel.ActiveSelf()) << "a closed gate opens nothing";
  run.Press("GrownUpsBtn");
  PassGate(run);
  EXPECT_TRUE(panel.ActiveSelf());
  // Passing the gate from this button must open the panel and nothing else, so no web page either.
  EXPECT_TRUE(run.host.platform().openedUrls().empty());
  run.Press("CornerClose");
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST(GrownUpsCorner, TheConsentRowTakesTheAdsAwayAndBringsThemBack) {
  GameRun run("MainMenu");
  dk::Settings::Current().SetInt("Con", 1);
  run.Frames(2);
  AdMediation& ads = run.host.ads();
  ASSERT_TRUE(ads.BannerShown());
  run.Press("GrownUpsBtn");
  PassGate(run);
  run.Press("AdsBtn");
  EXPECT_EQ(ConsentAnswer(), Consent::NoThanks);
  EXPECT_FALSE(ads.BannerShown());
  EXPECT_EQ(ObjectRef::Find("AdsLabel").Get<UIText>().text, "No thanks");
  // Counted after the refusal, so calls made while taking the banner down are left out. An
  // unchanged count then shows that neither the load nor Scene1 asked for anything.
  size_t asked = ads.calls().size();
  LoadScene("Scene1");  // a kitchen asks for its banner
  run.Frames(2);
  EXPECT_EQ(ads.calls().size(), asked) << "after no thanks nothing more is asked";
  LoadScene("MainMenu");
  run.Frames(2);
  run.Press("GrownUpsBtn");
  PassGate(run);
  run.Press("AdsBtn");
  EXPECT_EQ(ConsentAnswer(), Consent::Yes);
  EXPECT_TRUE(ads.Consent());
  EXPECT_TRUE(ads.BannerShown());
  // Pressed while consent is yes and a banner is up, so a hidden banner can only come from this
  // setting.
  run.Press("BannersBtn");
  EXPECT_TRUE(BannersOff());
  EXPECT_FALSE(ads.BannerShown()) << "banners off hides the one showing";
}

TEST(GrownUpsCorner, TheBreakScreenStopsTheGameUntilAGrownUpSendsItAway) {
  GameRun run("MainMenu");
  dk::Settings::Current().SetInt("Con", 1);
  dk::Settings::Current().SetInt(kBreakMinutesKey, 15);
  run.Frames(2);
  // This handle is taken on the menu and still read after SelectionScreen loads, so the panel has
  // to outlive scene loads.
  ObjectRef panel = ObjectRef::Find("BreakPanel");
  // Half-second frames keep long play short to run: 14 minutes are 1680 frames. The 61 seconds
  // further on add 122, which brings the count to 901 seconds, just past the 900 of the 15-minute
  // setting.
  run.Seconds(14 * 60, 0.5f);
  EXPECT_FALSE(panel.ActiveSelf());
  LoadScene("SelectionScreen");  // the count goes on across scenes
  run.Seconds(61, 0.5f);
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(dk::TimeScale(), 0) << "the game stands still behind it";
  EXPECT_FALSE(run.host.ads().BannerShown()) << "a rest screen carries no ad";
  run.Press("BreakGrownUpBtn");
  run.host.platform().CancelParentalGate();  // a child closes the gate
  run.Frames(2);
  EXPECT_TRUE(panel.ActiveSelf());
  run.Press("BreakGrownUpBtn");
  PassGate(run);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(dk::TimeScale(), 1);
  EXPECT_TRUE(run.host.ads().BannerShown()) << "the banner comes back with the game";
  auto* reminder = ObjectRef::Find("BreakTime").GetComponent<BreakReminder>();
  ASSERT_NE(reminder, nullptr);
  EXPECT_LT(reminder->played(), 1) << "the count starts again";
  dk::Settings::Current().SetInt(kBreakMinutesKey, 0);
  // 50 minutes is more than three times the earlier limit, so a zero taken as a short or unchanged
  // limit would show the panel.
  run.Seconds(50 * 60, 0.5f);
  EXPECT_FALSE(panel.ActiveSelf()) << "no reminder when it is off";
}

}  // namespace
}  // namespace dk::test
