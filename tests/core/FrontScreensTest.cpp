// The front screens as a child meets them: the consent popup that gates play
// and ads, the exit popup on the back key, the menu music, the selection
// screen's scroll and its dessert buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "game/GameManager.hpp"
#include "game/Links.hpp"
#include "platform/audio/AudioSource.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// Matches a whole recorded call, arguments included, so "ShowBanner 1" is not met by a banner call
// with another argument.
bool Has(const std::vector<std::string>& calls, const std::string& c) {
  return std::find(calls.begin(), calls.end(), c) != calls.end();
}
AudioSource& Music(const char* name) {
  return ObjectRef::Find(name).Get<AudioSource>();
}

TEST(FrontScreens, FirstRunConsentGatesPlayAndEveryAdCall) {
  GameRun run("MainMenu");
  run.Seconds(1);
  // A reference to the service's own call list, not a copy, so the checks after the accept press
  // see calls recorded later.
  const auto& ads = run.host.ads().calls();
  EXPECT_TRUE(ObjectRef::Find("ConsentPopup").ActiveSelf());
  EXPECT_FALSE(run.ButtonOn("PlayBtn"));
  EXPECT_FALSE(run.ButtonOn("PrivacyBtn"));
  EXPECT_TRUE(run.Logged("request user consent"));
  EXPECT_TRUE(ads.empty()) << "no initialise, banner or interstitial before consent";
  EXPECT_TRUE(Music("BGSound1").isPlaying());

  run.Press("AcceptBtn");
  EXPECT_EQ(run.host.settings().GetInt("Con"), 1) << "stored at once";
  // 0.15 s is 9 frames and the 0.1 s below 6 more, so the popup must close between 9 and 15 frames
  // after the press. The ad calls have to wait for that too, although consent is stored at once.
  run.Seconds(0.15f);
  EXPECT_TRUE(ObjectRef::Find("ConsentPopup").ActiveSelf());
  EXPECT_TRUE(ads.empty());
  run.Seconds(0.1f);
  EXPECT_FALSE(ObjectRef::Find("ConsentPopup").ActiveSelf());
  EXPECT_TRUE(run.ButtonOn("PlayBtn"));
  EXPECT_TRUE(run.ButtonOn("PrivacyBtn"));
  // Comparing the whole list fixes the order as well as the content: consent is passed on before
  // the service is initialised, the banner comes last, and an extra call would fail.
  EXPECT_EQ(ads, (std::vector<std::string>{"SetConsent 1", "Initialize", "ShowBanner 1"}));
  EXPECT_TRUE(run.host.ads().BannerShown());
  EXPECT_EQ(run.host.ads().BannerAt(), BannerPosition::Bottom);
}

TEST(FrontScreens, SecondRunRemembersConsent) {
  // Declared before both runs, so the file outlives them. Its constructor deletes any leftover,
  // which makes the first run start without consent.
  TempSettings file("consent");
  {
    GameRun first("MainMenu", file.path);
    first.Frames(2);
    first.Press("AcceptBtn");
    first.Seconds(0.5f);
  }
  // The first host is gone by now and the constructor resets the process state, so the settings
  // file is what carries the consent over.
  GameRun second("MainMenu", file.path);
  second.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("ConsentPopup").ActiveSelf());
  EXPECT_TRUE(second.ButtonOn("PlayBtn"));
  const auto& ads = second.host.ads().calls();
  EXPECT_TRUE(Has(ads, "Initialize"));
  EXPECT_TRUE(Has(ads, "ShowBanner 1"));
  EXPECT_TRUE(second.host.ads().BannerShown());
  EXPECT_FALSE(second.Logged("request user consent"));
}

TEST(FrontScreens, BackKeyOpensTheExitPopupAndNoClosesIt) {
  GameRun run("MainMenu");
  run.Frames(2);
  ObjectRef popup = ObjectRef::Find("ExitPopup");
  // The closed popup is recognised by its zero scale, not by being inactive. Opened, it is
  // compared with exactly 1, 1, 0, so z stays 0.
  EXPECT_EQ(popup.LocalScale(), (Vec3{0, 0, 0}));
  run.TapBack();
  run.Seconds(1.1f);
  EXPECT_EQ(popup.LocalScale(), (Vec3{1, 1, 0}));
  EXPECT_TRUE(ObjectRef::Find("ConsentPopup").ActiveSelf()) << "no consent: it stays under";
  EXPECT_FALSE(run.ButtonOn("PlayBtn"));

  run.Press("NoBtn");
  run.Seconds(0.6f);
  EXPECT_EQ(popup.LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(run.ButtonOn("PlayBtn")) << "enabled even without consent";
  EXPECT_TRUE(run.ButtonOn("PrivacyBtn"));

  // No on a hidden popup only enables the buttons again; yes quits.
  ObjectRef::Find("PlayBtn").Get<ToolkitButton>().enabled = false;
  // The play button was already on, so it is switched off by hand just above. Otherwise the check
  // below would pass even if this press did nothing.
  run.Press("NoBtn");
  run.Seconds(0.6f);
  EXPECT_EQ(popup.LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(run.ButtonOn("PlayBtn"));
  EXPECT_FALSE(run.host.platform().QuitRequested());
  run.Press("YesBtn");
  EXPECT_TRUE(run.host.platform().QuitRequested());
}

TEST(FrontScreens, BackKeyAfterConsentHidesTheConsentPopup) {
  GameRun run("MainMenu");
  // Stored after the scene has loaded but before a frame has run, so the menu's first frames
  // already find the consent.
  run.host.settings().SetInt("Con", 1);
  run.Frames(2);
  // With consent stored the popup is already hidden, so it is forced on here to give the back key
  // something to hide. Without consent, as in the test before, the same key leaves it showing.
  ObjectRef::Find("ConsentPopup").SetActive(true);
  run.TapBack();
  EXPECT_FALSE(ObjectRef::Find("ConsentPopup").ActiveSelf());
}

TEST(FrontScreens, PlayClicksThenGoesToTheSelectionScreenWhichLowersTheMusic) {
  GameRun run("MainMenu");
  run.host.settings().SetInt("Con", 1);
  run.Frames(2);
  run.Press("PlayBtn");
  // 27 frames after the press the menu must still be there, and the wait below allows 0.2 s more.
  // The change of scene therefore falls between about 0.45 and 0.65 s.
  run.Seconds(0.45f);
  EXPECT_EQ(run.host.activeScene(), "MainMenu");
  ASSERT_TRUE(run.UntilScene("SelectionScreen", 0.2f));
  // Gives the new scene a frame to run its scripts before the volume is read.
  run.Frames(1);
  EXPECT_TRUE(Music("BGSound1").isPlaying()) << "the music survives the load";
  EXPECT_FLOAT_EQ(Music("BGSound1").volume, 0.3f);
  EXPECT_FALSE(run.MissingObjectLogged());
}

TEST(FrontScreens, EachEntryToTheMenuSwitchesTrack) {
  GameRun run("MainMenu");
  run.Frames(2);
  // These references are taken once and used across all the loads below, which works because both
  // music objects outlive their scene.
  ObjectRef one = ObjectRef::Find("BGSound1"), two = ObjectRef::Find("BGSound2");
  EXPECT_TRUE(one.Get<AudioSource>().isPlaying());
  EXPECT_FALSE(two.Get<AudioSource>().isPlaying());
  LoadScene("SelectionScreen");
  run.Frames(2);
  LoadScene("MainMenu");
  run.Frames(2);
  EXPECT_FALSE(one.Get<AudioSource>().isPlaying());
  EXPECT_TRUE(two.Get<AudioSource>().isPlaying());
  EXPECT_FLOAT_EQ(two.Get<AudioSource>().volume, 1);
  // Loading the menu from the menu counts as an entry too, so the track switches back to the
  // first.
  LoadScene("MainMenu");
  run.Frames(2);
  EXPECT_TRUE(one.Get<AudioSource>().isPlaying());
  EXPECT_FALSE(two.Get<AudioSource>().isPlaying());
}

// Each visit to the menu brings its music, ads, back key and gate again; the
// ones kept from the first visit stay and the new copies are not built.
TEST(FrontScreens, ReturnsToTheMenuKeepOneOfEachSurvivor) {
  GameRun run("MainMenu");
  run.Frames(2);
  // The baseline is taken once the first visit has settled. Every later return must match it
  // exactly, so even a single extra object left behind by one visit stops the loop at that visit.
  const size_t firstVisit = run.host.world().ObjectCount();
  // Looks at root objects only and adds one for each whose name matches, so a duplicate survivor
  // gives 2.
  auto copies = [&](const std::string& name) {
    int n = 0;
    for (ObjectRef r : run.host.world().Roots()) n += r.Name() == name;
    return n;
  };
  for (int i = 0; i < 200; ++i) {
    LoadScene("SelectionScreen");
    run.Frames(2);
    LoadScene("MainMenu");
    run.Frames(2);
    ASSERT_EQ(run.host.world().ObjectCount(), firstVisit) << "after return " << i + 1;
  }
  for (const char* name : {"BGSound1", "BGSound2", "Ads", "BackKey", "ParentalGate"})
    EXPECT_EQ(copies(name), 1) << name;
  // Compares two flags, so it holds when exactly one track plays, whichever it is, and fails for
  // both or neither.
  EXPECT_NE(Music("BGSound1").isPlaying(), Music("BGSound2").isPlaying()) << "one track plays";
  EXPECT_EQ(run.LogCount("request user consent"), 1) << "the ads facade starts once a run";
  EXPECT_FALSE(run.MissingObjectLogged());
}

TEST(FrontScreens, PrivacyAndMoreOpenTheirLinksOnlyThroughTheGate) {
  GameRun run("MainMenu");
  run.host.settings().SetInt("Con", 1);
  run.Frames(2);
  PlatformServices& p = run.host.platform();
  run.Press("PrivacyBtn");
  // The gate is asked for between 27 and 33 frames after the press, that is between 0.45 and 0.55
  // s.
  run.Seconds(0.45f);
  EXPECT_FALSE(p.GatePending());
  run.Seconds(0.1f);
  ASSERT_TRUE(p.GatePending());
  EXPECT_EQ(p.PendingUrl(), run.host.settings().GetString(game::kLinkPrivacy));
  // The request is already pending in the platform services; the panel gets one more frame to show
  // it.
  run.Frames(1);
  EXPECT_TRUE(ObjectRef::Find("GatePanel").ActiveSelf()) << "a grown-up is asked first";
  EXPECT_TRUE(p.openedUrls().empty());
  p.PassParentalGate();
  EXPECT_EQ(p.openedUrls().size(), 1u);

  run.Press("MoreBtn");
  run.Seconds(0.6f);
  EXPECT_EQ(p.PendingUrl(), run.host.settings().GetString(game::kLinkPublisher));
  // The publisher link is still waiting at the gate here. The new request replaces it, and no
  // frame runs before the check, so there is no delay as with the menu's buttons.
  run.Press("PolicyBtn");  // the consent popup's privacy button opens at once
  EXPECT_EQ(p.PendingUrl(), run.host.settings().GetString(game::kLinkPrivacy));
}

TEST(FrontScreens, SelectionScrollsOnceToExactlyATenth) {
  GameRun run("SelectionScreen");
  auto& view = ObjectRef::Find("Panel (1)").Get<UIScrollView>();
  run.Frames(1);
  EXPECT_FLOAT_EQ(view.normalizedPosition, 1);
  // With the frame above this makes 28 frames, about 0.47 s, just short of the half second. The
  // next second ends at about 1.47 s, in the middle of the scroll.
  run.Seconds(0.45f);
  EXPECT_FLOAT_EQ(view.normalizedPosition, 1) << "waits half a second";
  run.Seconds(1);
  EXPECT_GT(view.normalizedPosition, 0.1f);
  EXPECT_LT(view.normalizedPosition, 1);
  run.Frames(1, 1.5f);  // overshoots t = 1
  // Further frames show that the view rests at its end value and neither drifts on nor scrolls
  // again.
  run.Frames(3);
  EXPECT_FLOAT_EQ(view.normalizedPosition, 0.1f);
  EXPECT_FALSE(run.MissingObjectLogged()) << "no music objects when started on its own";
}

TEST(FrontScreens, SelectionCountsARateEventAndClearsTheCookieFlag) {
  GameRun run("SelectionScreen");
  // Set before the first frame, so the cleared flag below must come from the screen's own start.
  // The call list is compared whole: the event is counted before the popup's conditions are
  // tested.
  GameManager::Instance().cookiesmould = true;
  run.Frames(1);
  EXPECT_EQ(run.host.ratePopup().calls(),
            (std::vector<std::string>{"CustomEvent selection_screen", "ShowIfConditionsMet"}));
  EXPECT_FALSE(GameManager::Instance().cookiesmould);
}

TEST(FrontScreens, EveryDessertButtonGoesThroughTheLoadingScreenWithItsCode) {
  const std::vector<std::pair<const char*, int>> buttons = {
      {"PlainCakeBtn", 2},      {"UnicornCakeBtn", 6},  {"FrozenDessertBtn", 9},
      {"SuperheroCakeBtn", 12}, {"CaptainCakeBtn", 14}, {"BerryCakeBtn", 15},
      {"CookiesBtn", 18},       {"CosmeticsBtn", 19}};
  for (auto& [name, code] : buttons) {
    // A fresh run for each button puts the scene code back to 0 and empties the log, so no result
    // can come from the button before.
    GameRun run("SelectionScreen");
    run.Frames(1);
    run.Press(name);
    EXPECT_TRUE(run.Logged(std::to_string(code))) << name;
    // Checked before a frame has run: the press itself sets the code, and the loading screen
    // follows one frame later.
    EXPECT_EQ(LoadingScene::SceneNumber, code) << name;
    run.Frames(1);
    EXPECT_EQ(run.host.activeScene(), "LoadingScene") << name;
  }
}

}  // namespace
}  // namespace dk::test
