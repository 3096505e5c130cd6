// The ads facade over the house ad service: the consent gate, the banner
// positions and the closed-interstitial message.
#include <gtest/gtest.h>

#include "ads/BrindleAds.hpp"
#include "core/GameTestHost.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// The two spaces after the colon and the one at the end belong to the message, since the debug
// test compares the whole line.
const char* kClosed = "Interstitial closed from:  -> Resume Game ";

TEST(BrindleAds, XStartInitialisesOnlyOnceAConsentAnswerExists) {
  GameRun run("Scene1");
  AdMediation& ads = run.host.ads();
  BrindleAds::XStart();
  EXPECT_TRUE(run.Logged("request user consent"));
  EXPECT_FALSE(ads.IsInitialized());
  BrindleAds::Show_Interstatial();
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
  EXPECT_FALSE(ads.InterstitialShowing());
  EXPECT_FALSE(ads.BannerShown()) << "nothing shows before initialise";

  ads.SetConsent(true);
  BrindleAds::XStart();
  EXPECT_TRUE(ads.IsInitialized());
  // Still one request after two XStart calls: with an answer present, the second call goes to
  // initialising without asking again.
  EXPECT_EQ(run.LogCount("request user consent"), 1);
}

TEST(BrindleAds, BannerPositionsMapToTopAndBottom) {
  GameRun run("Scene1");
  AdMediation& ads = run.host.ads();
  ads.Initialize();
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::TopSmart);
  EXPECT_EQ(ads.BannerAt(), BannerPosition::Top);
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
  EXPECT_EQ(ads.BannerAt(), BannerPosition::Bottom);
  // The whole call list is compared, so a repeated Initialize or an extra banner call fails here
  // too. Top is logged as 0 and bottom as 1.
  EXPECT_EQ(ads.calls(), (std::vector<std::string>{"Initialize", "ShowBanner 0", "ShowBanner 1"}));
  EXPECT_TRUE(ads.AdLabelShown());
}

TEST(BrindleAds, ClosedInterstitialWritesOnlyWithTheDebugFlag) {
  GameRun run("Scene1");
  AdMediation& ads = run.host.ads();
  ads.Initialize();
  // Debug off has to come first: the debug lines outlast a pass, so one written with the flag on
  // would break the count of 0.
  for (bool debug : {false, true}) {
    ads.SetDebug(debug);
    BrindleAds::Show_Interstatial();
    ASSERT_TRUE(ads.InterstitialShowing());
    run.Seconds(AdMediation::kMaxSecondsBeforeClose);
    ASSERT_TRUE(ads.CloseInterstitial());
    EXPECT_EQ(run.Logged(kClosed), debug);
    EXPECT_EQ(ads.debugLines().size(), debug ? 1u : 0u);
  }
  EXPECT_EQ(ads.debugLines().front(), kClosed);
}

TEST(BrindleAds, TheAdsObjectSurvivesLoadsAndStartsTheServiceWithRememberedConsent) {
  GameRun run("MainMenu");
  run.host.ads().SetConsent(true);
  run.Frames(1);
  EXPECT_TRUE(run.host.ads().IsInitialized());
  // The handle is taken before the load. Finding "Ads" again afterwards could return a new object
  // and would not show that this one survived.
  ObjectRef ads = ObjectRef::Find("Ads");
  LoadScene("SelectionScreen");
  run.Frames(1);
  EXPECT_TRUE(ads.IsValid());
}

}  // namespace
}  // namespace dk::test
