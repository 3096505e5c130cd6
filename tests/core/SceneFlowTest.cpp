// Leaving a scene: the back key home, the end-of-chain routines and the
// store address they open.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "game/Links.hpp"
#include "game/SceneFlow.hpp"
#include "platform/content/ContentError.hpp"
#include "support/ProbeScript.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// The back key at home must add no entry to the scene history. In the later scene the slowed time
// scale is planted first, so the final 1 shows that going home restores normal speed.
TEST(SceneFlow, BackKeyInALaterSceneGoesHomeAndDoesNothingAtHome) {
  GameRun run("MainMenu");
  run.Frames(2);
  run.TapBack();
  EXPECT_EQ(run.host.sceneHistory().size(), 1u) << "index 0: only the exit popup";
  LoadScene("SelectionScreen");
  run.Frames(2);
  SetTimeScale(0.25f);
  run.TapBack();
  EXPECT_EQ(run.host.activeScene(), "MainMenu");
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST(SceneFlow, StoreAddressEncodesTheApplicationIdentifier) {
  GameRun run("Scene1");
  EXPECT_EQ(game::StoreAppDetailsUrl(),
            "https://store.example.org/store/apps/details?id=org.example.dessertkitchen");
  // The identifier must stay a single query value: the space becomes %20, & becomes %26, = becomes
  // %3D, / becomes %2F, and é becomes its two UTF-8 bytes, %C3%A9.
  run.host.settings().SetString(game::kAppId, "a b&c=d/é");
  run.host.settings().SetString(game::kStoreHost, "shop.example.net");
  EXPECT_EQ(game::StoreAppDetailsUrl(),
            "https://shop.example.net/store/apps/details?id=a%20b%26c%3Dd%2F%C3%A9");
  for (const char* key :
       {game::kLinkPrivacy, game::kLinkPublisher, game::kLinkSocial1, game::kLinkSocial2})
    EXPECT_TRUE(PlatformServices::IsSafeHttpsUrl(run.host.settings().GetString(key))) << key;
}

// The store's host setting is a host name, checked like any address's host.
TEST(SceneFlow, AStoreHostThatIsNotAHostNameOpensNothing) {
  GameRun run("Scene1");
  // Several of these would change where the address leads if pasted in as they are. In the first,
  // the text before the @ would count as user information and evil.example as the host. A port or
  // a numeric address is refused as well.
  for (const char* host :
       {"store.example.org@evil.example", "store.example.org/evil?x=", "store.example.org:8443",
        "127.0.0.1", "-x.example.org", "", "store.example.org/../../"}) {
    run.host.settings().SetString(game::kStoreHost, host);
    EXPECT_EQ(game::StoreAppDetailsUrl(), "") << host;
    game::OpenStorePage();
    EXPECT_FALSE(run.host.platform().GatePending()) << host;
    EXPECT_TRUE(run.Logged("the store host setting " + Quoted(host) +
                           " is not a host name; the store page stays closed"))
        << host;
  }
}

// The end-of-chain buttons, as the last scenes start them.
TEST(SceneFlow, HomeReplayAndRateClickWaitHalfASecondThenLeave) {
  struct Case {
    dk::Routine (*make)(game::ClickAction);
    int code;  // -1: the store page
  };
  for (const Case& c :
       {Case{&game::HomeRoutine, 0}, Case{&game::ReplayRoutine, 1}, Case{&game::RateRoutine, -1}}) {
    // Each case gets a run of its own, so a load or a store page left pending by one cannot
    // satisfy the next.
    GameRun run("Scene1");
    run.Frames(1);
    int clicks = 0;
    auto& owner = ObjectRef::Find("Target").AddComponent<ProbeScript>();
    owner.StartRoutine(c.make([&] { ++clicks; }));
    // The click action has run before any frame passes: the routine goes as far as its wait as
    // soon as it is started.
    EXPECT_EQ(clicks, 1);
    // The checks at 0.45 s and 0.55 s enclose the half-second wait from both sides.
    run.Seconds(0.45f);
    EXPECT_FALSE(run.host.loadPending());
    EXPECT_FALSE(run.host.platform().GatePending());
    run.Seconds(0.1f);
    if (c.code < 0) {
      EXPECT_EQ(run.host.platform().PendingUrl(), game::StoreAppDetailsUrl());
    } else {
      EXPECT_EQ(run.host.activeScene(), "LoadingScene");
      EXPECT_EQ(LoadingScene::SceneNumber, c.code);
    }
  }
}

}  // namespace
}  // namespace dk::test
