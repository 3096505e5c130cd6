// The loading screen: the destination table, the bar and its label, and the
// one advertising moment per visit (interstitial, cross-promotion on the
// second moment of a run, interstitials again after).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "game/GameManager.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// Both texts must match what the loading screen logs. Tests count them to tell whether a visit
// reached its advertising moment and its hand-over, and a check that a line is absent means
// nothing if the wording differs.
const char* kAdMoment = ".....................Google Interstitial Showed.....................";
const char* kLoadingLine = ".....................Loading The Desired Scene.....................";

std::string Label() {
  return ObjectRef::Find("Percent").Get<UIText>().text;
}
// Compares whole entries, so counting "Show" does not take in "ShowInterstitial".
int Calls(const std::vector<std::string>& calls, const std::string& c) {
  return int(std::count(calls.begin(), calls.end(), c));
}

// Goes through the loading screen with `code` and waits until it hands over.
bool Visit(GameRun& run, int code) {
  LoadingScene::SceneNumber = code;
  LoadScene("LoadingScene");
  // LoadScene takes effect in a later frame. Without this one the wait could see the old scene,
  // which is not LoadingScene either, and end at once.
  run.Frames(1);
  return run.Until([&] { return run.host.activeScene() != "LoadingScene"; }, 8);
}

TEST(LoadingScene, EveryDestinationIsAShippedSceneAndOtherCodesNameNone) {
  GameRun run("", {}, "shipped");
  const std::vector<std::string>& order = run.host.buildOrder();
  for (const LoadingScene::Destination& d : LoadingScene::Destinations()) {
    EXPECT_EQ(LoadingScene::DestinationScene(d.code), std::string(d.scene)) << d.code;
    EXPECT_NE(std::find(order.begin(), order.end(), d.scene), order.end())
        << d.code << " names \"" << d.scene << "\", which the game does not ship";
  }
  EXPECT_EQ(LoadingScene::DestinationScene(20), std::string("4.CTopping"))
      << "the captain cake's own end scene";
  for (int code : {-1, 21, 100}) EXPECT_EQ(LoadingScene::DestinationScene(code), nullptr) << code;
}

TEST(LoadingScene, LabelStartsAtZeroAndTheBarTakesFiveSeconds) {
  GameRun run("LoadingScene");
  // Set after the run is built, because its constructor resets the process state, this number
  // included.
  LoadingScene::SceneNumber = 1;
  run.Frames(1);
  EXPECT_EQ(Label(), "0 %");
  // One frame and 294 more come to about 4.92 seconds, with the bar not yet full; the half second
  // allowed next reaches to about 5.42.
  run.Seconds(4.9f);
  EXPECT_EQ(run.host.activeScene(), "LoadingScene");
  EXPECT_TRUE(run.UntilScene("SelectionScreen", 0.5f));
  EXPECT_EQ(run.LogCount(kLoadingLine), 1);
}

TEST(LoadingScene, CodesZeroAndOneHaveNoAdvertisingMoment) {
  GameRun run("MainMenu");
  run.Frames(1);
  for (int code : {0, 1}) {
    ASSERT_TRUE(Visit(run, code)) << code;
    EXPECT_EQ(run.host.activeScene(), code == 0 ? "MainMenu" : "SelectionScreen");
  }
  EXPECT_FALSE(run.Logged(kAdMoment));
  EXPECT_EQ(GameManager::Instance().AdsManager, 0);
  EXPECT_TRUE(run.host.crossPromotion().calls().size() == 2) << "only the root canvas, twice";
}

TEST(LoadingScene, AdvertisingMomentsOfARunGoInterstitialCrossPromotionInterstitial) {
  GameRun run("MainMenu");
  AdMediation& ads = run.host.ads();
  ads.SetConsent(true);
  ads.Initialize();
  run.Frames(1);

  ASSERT_TRUE(Visit(run, 2));
  EXPECT_EQ(run.host.activeScene(), "Scene1");
  EXPECT_EQ(GameManager::Instance().AdsManager, 1);
  EXPECT_EQ(Calls(ads.calls(), "ShowInterstitial"), 1);
  EXPECT_TRUE(ads.InterstitialShowing());
  run.Seconds(1);
  EXPECT_TRUE(ads.CloseInterstitial()) << "the child closes it in the next scene";

  ASSERT_TRUE(Visit(run, 2));
  EXPECT_EQ(GameManager::Instance().AdsManager, 2);
  EXPECT_EQ(Calls(ads.calls(), "ShowInterstitial"), 1);
  const auto& promo = run.host.crossPromotion().calls();
  ASSERT_GE(promo.size(), 2u);
  // Only the last two entries are compared, as the root canvas puts calls of its own in the same
  // list.
  EXPECT_EQ(promo[promo.size() - 2], "SetRewarded 0");
  EXPECT_EQ(promo.back(), "Show") << "the cool-down is not ignored";
  EXPECT_EQ(run.host.crossPromotion().timesShown(), 1);

  ASSERT_TRUE(Visit(run, 2));
  EXPECT_EQ(GameManager::Instance().AdsManager, 3);
  EXPECT_EQ(Calls(ads.calls(), "ShowInterstitial"), 2);
  // The line is logged at each of the three moments, also at the second, which went to
  // cross-promotion.
  EXPECT_EQ(run.LogCount(kAdMoment), 3);
  EXPECT_FALSE(run.Logged("Interstitial closed from:  -> Resume Game ")) << "debug flag off";
}

TEST(LoadingScene, BeforeConsentTheMomentAsksNothingOfTheAdService) {
  GameRun run("MainMenu");
  run.Frames(1);
  ASSERT_TRUE(Visit(run, 2));
  // The moment was reached, so the empty call list below comes from the missing consent and not
  // from a skipped moment.
  EXPECT_EQ(run.LogCount(kAdMoment), 1);
  EXPECT_TRUE(run.host.ads().calls().empty()) << "no initialise, banner or interstitial";
}

TEST(LoadingScene, AfterNoThanksOrWithBannersOffTheMomentShowsNoHouseAd) {
  const struct {
    const char* key;
    int value;
    bool serviceStarted;
  } cases[] = {{"Con", 2, false}, {"corner.noBanners", 1, true}};
  for (auto& c : cases) {
    GameRun run("MainMenu");
    dk::Settings::Current().SetInt(c.key, c.value);
    if (c.serviceStarted) run.host.ads().Initialize();
    run.Frames(1);
    // Three visits cover both kinds of moment, as the second of a run would go to cross-promotion.
    for (int visit = 0; visit < 3; ++visit) ASSERT_TRUE(Visit(run, 2)) << c.key;
    EXPECT_EQ(run.LogCount(LoadingScene::kNoHouseAdLine), 3) << c.key;
    EXPECT_FALSE(run.Logged(kAdMoment)) << c.key;
    EXPECT_EQ(Calls(run.host.ads().calls(), "ShowInterstitial"), 0) << c.key;
    EXPECT_EQ(Calls(run.host.crossPromotion().calls(), "Show"), 0) << c.key;
    // In the banners-off case the test itself started the service, so only the refusal can demand
    // an empty list.
    if (!c.serviceStarted) {
      EXPECT_TRUE(run.host.ads().calls().empty()) << "no call at all";
    }
  }
}

TEST(LoadingScene, ALongFrameStillHasTheMomentAndTheSceneFollowsNextFrame) {
  GameRun run("LoadingScene");
  LoadingScene::SceneNumber = 2;
  // 3.5 of the five seconds is 70 %. The two-second frame adds 40 %, so the bar passes the moment
  // and the end together, and the label must stop at 100.
  run.Seconds(3.5f);
  ASSERT_FALSE(run.Logged(kAdMoment));
  run.Frames(1, 2.0f);  // from 70 % past 100 % in one frame
  EXPECT_EQ(run.LogCount(kAdMoment), 1);
  EXPECT_EQ(Label(), "100 %");
  EXPECT_FALSE(run.Logged(kLoadingLine));
  // The hand-over takes two more frames: this one logs the line and asks for the load, the next
  // makes Scene1 active.
  run.Frames(1);
  EXPECT_TRUE(run.Logged(kLoadingLine));
  EXPECT_TRUE(run.host.loadPending());
  run.Frames(1);
  EXPECT_EQ(run.host.activeScene(), "Scene1");
}

TEST(LoadingScene, CodesOutsideTheTableOrTheBuildOrderStayAtOneHundred) {
  {
    GameRun run("LoadingScene");
    LoadingScene::SceneNumber = 25;
    run.Seconds(6);
    EXPECT_EQ(run.host.activeScene(), "LoadingScene");
    EXPECT_EQ(Label(), "100 %");
    // The bar is full after five of the six seconds, yet the hand-over step must run once and not
    // in each remaining frame.
    EXPECT_EQ(run.LogCount(kLoadingLine), 1);
  }
  {
    // The fixture's build order does not hold the cosmetics line.
    GameRun run("MainMenu");
    // Code 19 is in the table, unlike 25, but its scene cannot be loaded here; the refusal must be
    // logged once, not repeated each frame.
    LoadingScene::SceneNumber = 19;
    LoadScene("LoadingScene");
    run.Seconds(6);
    EXPECT_EQ(run.host.activeScene(), "LoadingScene");
    EXPECT_EQ(Label(), "100 %");
    EXPECT_EQ(run.LogCount("cannot load scene \"Lipstick\": it is not in the build order"), 1);
  }
  {
    GameRun run("LoadingScene");
    LoadingScene::SceneNumber = 18;
    EXPECT_TRUE(run.UntilScene("Cookies1", 6)) << "code 18 reaches the cookie line";
  }
}

}  // namespace
}  // namespace dk::test
