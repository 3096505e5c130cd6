// The outside-platform stand-ins: the house ad provider's promises, the
// rate popup's and the cross-promotion's own rules (the parental gate has
// a file of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(HouseAds, NothingShowsBeforeInitialiseAndEveryAdIsLabelled) {
  TestHost t;
  AdMediation& ads = t.host.ads();
  EXPECT_TRUE(AdMediation::kChildDirected);
  EXPECT_FALSE(AdMediation::kCollectsIdentifiers);
  // Starts as true so that the false below proves the callback ran, and ran before ShowBannerOn
  // returned.
  bool result = true;
  ads.ShowBannerOn(0, BannerPosition::Bottom, BannerType::Smart, [&](bool s) { result = s; });
  EXPECT_FALSE(result);
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  ads.ShowInterstitial({});
  EXPECT_FALSE(ads.InterstitialShowing());
  EXPECT_FALSE(ads.AdLabelShown());

  ads.Initialize();
  ads.ShowBannerOn(3, BannerPosition::Bottom, BannerType::Smart, [&](bool s) { result = s; });
  EXPECT_FALSE(result) << "no fourth network";
  ads.ShowBanner(BannerPosition::Top);
  EXPECT_TRUE(ads.BannerShown());
  EXPECT_TRUE(ads.AdLabelShown());
  ads.HideBanner();
  EXPECT_FALSE(ads.AdLabelShown());
}

TEST(HouseAds, InterstitialClosesOnlyOnceItsCloseBoxShowsWhichIsWithinFiveSeconds) {
  TestHost t;
  AdMediation& ads = t.host.ads();
  ads.Initialize();
  // The 30 is cut to 5 s, which is 300 frames: after 240 the close is refused, and 61 more make
  // 301, just past the limit.
  ads.closeAfterSeconds = 30;  // a provider may never make a child wait longer than 5 s
  std::string closedBy;
  ads.ShowInterstitial([&](const std::string& n) { closedBy = n; });
  EXPECT_TRUE(ads.AdLabelShown());
  EXPECT_FALSE(ads.IsInterstitialAvailable()) << "one at a time";
  t.Frames(60 * 4);
  EXPECT_FALSE(ads.CloseInterstitial());
  t.Frames(61);
  EXPECT_TRUE(ads.CloseInterstitial());
  EXPECT_EQ(closedBy, "house");
  EXPECT_FALSE(ads.InterstitialShowing());
}

// The house ads take turns (content/ads.json gives the game's own; the
// content lint checks those), and the banner turns while it stays.
TEST(HouseAds, EachAdShowsTheNextLineAndTheBannerTurnsWhileItStays) {
  TestHost t;
  AdMediation& ads = t.host.ads();
  AdCopy copy;
  for (const char* line : {"a", "b", "c"}) copy.houseAds.push_back({line, "", "", ""});
  ads.SetCopy(copy);
  ads.Initialize();
  // With no wait, each interstitial below can be closed at once, without running frames.
  ads.closeAfterSeconds = 0;
  std::span<const HouseAd> all = ads.HouseAds();
  ASSERT_EQ(all.size(), 3u);
  // The loop runs one turn more than there are ads: with three, turn 3 expects index 3 % 3 = 0, so
  // the order must wrap.
  for (size_t i = 0; i <= all.size(); ++i) {
    ads.ShowInterstitial({});
    EXPECT_EQ(ads.InterstitialAd().line, all[i % all.size()].line) << "turn " << i;
    EXPECT_TRUE(ads.CloseInterstitial());
  }

  ads.ShowBanner(BannerPosition::Bottom);
  // Kept as an address, so the checks below compare which entry is shown rather than its text.
  const HouseAd* first = &ads.BannerAd();
  ads.Advance(AdMediation::kBannerTurnSeconds - 1);
  EXPECT_EQ(&ads.BannerAd(), first);
  // This completes the turn time exactly, so the banner has to change on reaching the limit, not
  // only after passing it.
  ads.Advance(1);
  EXPECT_NE(&ads.BannerAd(), first);
  ads.ShowBanner(BannerPosition::Top);
  EXPECT_NE(&ads.BannerAd(), first) << "a new banner shows the next ad";
}

TEST(HouseAds, ConsentAnswerIsRememberedAcrossRuns) {
  // The process id keeps test runs side by side from sharing a settings file, and removing a
  // leftover makes the first host start without an answer.
  auto path = (std::filesystem::temp_directory_path() /
               ("dk-ads-consent-" + std::to_string(::getpid()) + ".json"))
                  .string();
  std::filesystem::remove(path);
  HostConfig c = FixtureConfig();
  c.settingsPath = path;
  {
    // This host is destroyed at the end of its block, so the second one can learn the answer only
    // from the settings file.
    Host h(c);
    EXPECT_FALSE(h.ads().ConsentWasSet());
    h.ads().SetConsent(true);
  }
  {
    Host h(c);
    EXPECT_TRUE(h.ads().ConsentWasSet());
    EXPECT_TRUE(h.ads().Consent());
    EXPECT_FALSE(h.ads().IsInitialized()) << "remembering is not initialising";
  }
  std::filesystem::remove(path);
  // The lock file sits beside the settings under its own name; remove does not mind if it is
  // absent.
  std::filesystem::remove(path + ".lock");
}

TEST(RatePopup, ShowsOncePerRunAfterEnoughEvents) {
  RatePopup r;
  r.minEvents = 3;
  for (int i = 0; i < 2; ++i) {
    r.CustomEvent("e");
    EXPECT_FALSE(r.ShowIfConditionsMet());
  }
  r.CustomEvent("e");
  bool done = false;
  EXPECT_TRUE(r.ShowIfConditionsMet([&] { done = true; }));
  EXPECT_TRUE(r.Showing());
  r.Close();
  EXPECT_TRUE(done);
  // One more event keeps the count above minEvents, so the refusal below comes from having shown
  // already.
  r.CustomEvent("e");
  EXPECT_FALSE(r.ShowIfConditionsMet());
}

TEST(CrossPromotion, CoolDownUnlessIgnored) {
  CrossPromotion c;
  c.cooldownSeconds = 60;
  EXPECT_TRUE(c.Show(false, 10));
  c.Close();
  // Only 20 s have passed since the showing at 10, so this is refused. Passing true skips the wait
  // at 31, and 100 is 69 s after that, beyond the 60 s cooldown. The refused call is not counted,
  // which leaves three.
  EXPECT_FALSE(c.Show(false, 30));
  EXPECT_TRUE(c.Show(true, 31));
  c.Close();
  EXPECT_TRUE(c.Show(false, 100));
  EXPECT_EQ(c.timesShown(), 3);
}

}  // namespace
}  // namespace dk::test
