// The outside-platform stand-ins: the house ad provider's promises, the
// parental gate in front of every link, the rate popup's and the
// cross-promotion's own rules.
#include <gtest/gtest.h>

#include <algorithm>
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

// The house ads take turns through the game's own lines, and the pictures
// they name are shipped.
TEST(HouseAds, EachAdShowsTheNextLineAndTheBannerTurnsWhileItStays) {
  TestHost t;
  AdMediation& ads = t.host.ads();
  ads.Initialize();
  ads.closeAfterSeconds = 0;
  std::span<const HouseAd> all = HouseAds();
  ASSERT_GE(all.size(), 2u);
  for (size_t i = 0; i <= all.size(); ++i) {
    ads.ShowInterstitial({});
    EXPECT_STREQ(ads.InterstitialAd().line, all[i % all.size()].line) << "turn " << i;
    EXPECT_TRUE(ads.CloseInterstitial());
  }

  ads.ShowBanner(BannerPosition::Bottom);
  const HouseAd* first = &ads.BannerAd();
  ads.Advance(AdMediation::kBannerTurnSeconds - 1);
  EXPECT_EQ(&ads.BannerAd(), first);
  ads.Advance(1);
  EXPECT_NE(&ads.BannerAd(), first);
  ads.ShowBanner(BannerPosition::Top);
  EXPECT_NE(&ads.BannerAd(), first) << "a new banner shows the next ad";

  std::vector<std::string> pictures{"ads/inter_kitchens"};  // the cross-promotion's
  for (const HouseAd& a : all) pictures.insert(pictures.end(), {a.banner, a.interstitial});
  for (const std::string& s : pictures)
    EXPECT_TRUE(
        std::filesystem::exists(std::string(DK_SOURCE_DIR) + "/content/sprites/" + s + ".svg"))
        << s;
}

TEST(HouseAds, ConsentAnswerIsRememberedAcrossRuns) {
  auto path = (std::filesystem::temp_directory_path() /
               ("dk-ads-consent-" + std::to_string(::getpid()) + ".json"))
                  .string();
  std::filesystem::remove(path);
  HostConfig c = FixtureConfig();
  c.settingsPath = path;
  {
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
  std::filesystem::remove(path + ".lock");
}

TEST(ParentalGate, OpensALinkOnlyAfterAHoldAndTheRightSum) {
  TestHost t;
  PlatformServices& p = t.host.platform();
  std::vector<std::string> opened;
  p.opener = [&](const std::string& u) { opened.push_back(u); };

  struct Try {
    int offset;  // from the right answer
    float held;
    bool opens;
  };
  for (const Try& tr : {Try{0, 1.0f, false}, Try{1, 2.5f, false}, Try{0, 2.0f, true}}) {
    ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
    const ParentalGateQuestion& q = p.GateQuestion();
    EXPECT_EQ(q.Text(), "What is " + std::to_string(q.a) + " + " + std::to_string(q.b) + "?");
    EXPECT_NE(std::find(q.choices.begin(), q.choices.end(), q.answer()), q.choices.end());
    EXPECT_EQ(p.AnswerParentalGate(q.answer() + tr.offset, tr.held), tr.opens);
    EXPECT_FALSE(p.GatePending()) << "a wrong answer closes the gate too";
    t.Frames(int(PlatformServices::kGateRetrySeconds * 60) + 1);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
}

// The address is parsed, not pattern-matched: https, a host name of DNS
// labels (no IP literal, user or port), a bounded length, and a path and
// query that are percent-encoded (nothing a shell or a flag parser reads).
TEST(ParentalGate, OnlyPlainHttpsAddressesOfNamedHostsAreAskedFor) {
  TestHost t;
  t.host.log().echo = false;
  PlatformServices& p = t.host.platform();
  for (const char* good :
       {"https://example.org", "https://example.org/", "https://example.org/privacy",
        "https://store.example.org/store/apps/details?id=org.example.dessertkitchen",
        "https://a-b.example.co.uk/x/y_z~1.html?q=1&r=two", "https://Example.ORG/a%20b",
        "https://xn--bcher-kva.example/p"})
    EXPECT_TRUE(PlatformServices::IsSafeHttpsUrl(good)) << good;
  const std::string bad[] = {"http://example.org/x",
                             "javascript:alert(1)",
                             "HTTPS://example.org/",
                             "https://",
                             "https://x",
                             "https://--flag",
                             "https://-a.example.org/",
                             "https://a-.example.org/",
                             "https://exa_mple.org/",
                             "https://example..org/",
                             "https://example.org./",
                             "https://" + std::string(64, 'a') + ".example.org/",
                             "https://127.0.0.1/",
                             "https://2130706433/",
                             "https://[::1]/",
                             "https://example.org:8443/",
                             "https://example.org:443/",
                             "https://user:pw@example.org/",
                             "https://store.example.org@evil.example/",
                             "https://ex\xc3\xa4mple.org/",
                             "https://example.org/a b",
                             "https://example.org/\"q",
                             "https://example.org/$(reboot)",
                             "https://example.org/a;rm -rf",
                             "https://example.org/`id`",
                             "https://example.org/a|b",
                             "https://example.org/a\\b",
                             "https://example.org/%zz",
                             "https://example.org/%4",
                             "https://example.org/x?a=1?b",
                             "https://example.org/x?a=$(id)",
                             "https://example.org/#top",
                             "https://example.org/" + std::string(3000, 'a'),
                             "https://example.org/" + std::string(10 << 20, 'a')};
  for (const std::string& url : bad) {
    EXPECT_FALSE(PlatformServices::IsSafeHttpsUrl(url)) << url.substr(0, 80);
    EXPECT_FALSE(p.RequestOpenUrl(url)) << url.substr(0, 80);
  }
  EXPECT_FALSE(p.GatePending());
}

// Each launch asks its own question with the answer anywhere among four
// choices; a wrong answer closes the gate, which asks anew only after a wait.
TEST(ParentalGate, EachLaunchAsksItsOwnQuestionAndAWrongAnswerWaits) {
  std::set<std::string> questions;
  std::set<long> answerSlots;
  for (int launch = 0; launch < 12; ++launch) {
    PlatformServices p;
    ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
    const ParentalGateQuestion& q = p.GateQuestion();
    questions.insert(q.Text());
    answerSlots.insert(std::find(q.choices.begin(), q.choices.end(), q.answer()) -
                       q.choices.begin());
    ASSERT_EQ(q.choices.size(), 4u);
    EXPECT_EQ(std::set<int>(q.choices.begin(), q.choices.end()).size(), 4u) << "all different";
    for (int c : q.choices) EXPECT_GT(c, 0);
  }
  EXPECT_GT(questions.size(), 1u) << "the same question every launch";
  EXPECT_GT(answerSlots.size(), 1u) << "the answer always on the same button";

  TestHost t;
  PlatformServices& p = t.host.platform();
  ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
  ParentalGateQuestion first = p.GateQuestion();
  EXPECT_FALSE(p.AnswerParentalGate(first.answer() + 1, 3));
  EXPECT_FALSE(p.GatePending());
  EXPECT_FALSE(p.RequestOpenUrl("https://example.org/privacy")) << "straight away: refused";
  t.Frames(int(PlatformServices::kGateRetrySeconds * 60) - 10);
  EXPECT_FALSE(p.RequestOpenUrl("https://example.org/privacy"));
  t.Frames(11);
  ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
  EXPECT_NE(p.GateQuestion().Text(), first.Text()) << "a new question";
  p.CancelParentalGate();
  EXPECT_TRUE(p.RequestOpenUrl("https://example.org/privacy")) << "closing is no wrong answer";
}

TEST(ParentalGate, LinksComeFromSettings) {
  TestHost t;
  PlatformServices& p = t.host.platform();
  EXPECT_FALSE(p.RequestOpenLink("link.nowhere"));
  EXPECT_TRUE(t.host.log().Contains("no link address in setting \"link.nowhere\""));
  t.host.settings().SetString("link.test", "https://example.org/t");
  EXPECT_TRUE(p.RequestOpenLink("link.test"));
  EXPECT_EQ(p.PendingUrl(), "https://example.org/t");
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
  r.CustomEvent("e");
  EXPECT_FALSE(r.ShowIfConditionsMet());
}

TEST(CrossPromotion, CoolDownUnlessIgnored) {
  CrossPromotion c;
  c.cooldownSeconds = 60;
  EXPECT_TRUE(c.Show(false, 10));
  c.Close();
  EXPECT_FALSE(c.Show(false, 30));
  EXPECT_TRUE(c.Show(true, 31));
  c.Close();
  EXPECT_TRUE(c.Show(false, 100));
  EXPECT_EQ(c.timesShown(), 3);
}

}  // namespace
}  // namespace dk::test
