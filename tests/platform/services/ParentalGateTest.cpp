// The parental gate in front of every link, on the platform's side: only a
// held button and the right code open a link; the code is digits in words,
// drawn so that no rule guesses it better than chance; wrong codes in a row
// lock the gate for longer and longer, whatever the gate's panel does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// A platform on a clock the test moves (inside a host, whose log the gate writes to).
struct ClockedPlatform {
  Host host{ShippedConfig()};  // the question is worded from the shipped catalogue
  double now = 0;
  PlatformServices p;
  ClockedPlatform() {
    p.clock = [this] { return now; };
  }
  bool Ask() { return p.RequestOpenUrl("https://example.org/privacy"); }
  int Wrong() { return (p.GateQuestion().answer() + 1) % 10000; }
};

TEST(ParentalGate, OpensALinkOnlyAfterAHoldAndTheRightCode) {
  Host host(ShippedConfig());
  ClockedPlatform c;
  PlatformServices& p = c.p;
  std::vector<std::string> opened;
  p.opener = [&](const std::string& u) { opened.push_back(u); };

  struct Try {
    int offset;  // from the right code
    float held;
    bool opens;
  };
  for (const Try& tr : {Try{0, 1.0f, false}, Try{1, 2.5f, false}, Try{0, 2.0f, true}}) {
    ASSERT_TRUE(c.Ask());
    const ParentalGateQuestion& q = p.GateQuestion();
    std::string words;
    for (int d : q.digits) words += (words.empty() ? "" : ", ") + std::string(q.Word(d));
    EXPECT_EQ(q.Text(), "Tap these numbers:\n" + words);
    EXPECT_EQ(p.AnswerParentalGate((q.answer() + tr.offset) % 10000, tr.held), tr.opens);
    EXPECT_FALSE(p.GatePending()) << "a wrong answer closes the gate too";
    c.now += p.GateLockedFor() + 0.01;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(ParentalGate, TheCodeIsDigitsInWordsThatNoRuleGuessesBetterThanChance) {
  // A pre-reader sees words, not dots to count: no digit in the text, in
  // any language, and ten different words.
  std::vector<std::string> langs;
  {
    Host probe(ShippedConfig());
    langs = probe.language().Codes();
  }
  ASSERT_GE(langs.size(), 8u);
  for (const std::string& lang : langs) {
    Host h(ShippedConfig(lang));
    std::set<std::string> seen;
    for (int d = 0; d <= 9; ++d) {
      std::string w = ParentalGateQuestion::Word(d);
      EXPECT_FALSE(w.empty() || w.find_first_of("0123456789.") != std::string::npos)
          << lang << ": " << w;
      seen.insert(w);
    }
    EXPECT_EQ(seen.size(), 10u) << lang;
  }
  Host host(ShippedConfig());
  EXPECT_EQ(ParentalGateQuestion::Word(7), "seven");
  EXPECT_EQ(ParentalGateQuestion::Word(10), "?");

  constexpr int kCodes = 40000;
  PlatformServices p;
  std::vector<std::array<int, 4>> codes;
  for (int i = 0; i < kCodes; ++i) {
    ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
    const ParentalGateQuestion& q = p.GateQuestion();
    if (!codes.empty()) {
      ASSERT_NE(q.digits, codes.back()) << "the same code twice in a row";
    }
    for (int d : q.digits) ASSERT_TRUE(d >= 0 && d <= 9);
    std::string text = q.Text();
    ASSERT_TRUE(
        std::none_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    codes.push_back(q.digits);
    p.CancelParentalGate();
  }

  // Each rule is a guess a tapper could make from what it sees (the keypad is
  // the same every time) or from the other digits; it must hit as often as it
  // does on codes drawn with every digit independent and equally likely
  // (counted over all 10^4 codes), within five standard errors.
  using Code = std::array<int, 4>;
  auto median3 = [](int a, int b, int c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
  };
  struct Rule {
    const char* name;
    std::function<bool(const Code&)> hits;
  };
  std::vector<Rule> rules;
  for (int place = 0; place < 4; ++place)
    for (int digit : {0, 1, 5, 9})
      rules.push_back(
          {"a fixed key at one place", [=](const Code& c) { return c[place] == digit; }});
  for (int place = 1; place < 4; ++place) {
    rules.push_back(
        {"the key before again", [=](const Code& c) { return c[place] == c[place - 1]; }});
    rules.push_back(
        {"the next key along", [=](const Code& c) { return c[place] == (c[place - 1] + 1) % 10; }});
    rules.push_back(
        {"the key below", [=](const Code& c) { return c[place] == (c[place - 1] + 5) % 10; }});
  }
  rules.push_back({"the middle of the others",
                   [&](const Code& c) { return c[3] == median3(c[0], c[1], c[2]); }});
  rules.push_back({"closest to the others' mean", [](const Code& c) {
                     return c[3] == int(std::lround((c[0] + c[1] + c[2]) / 3.0));
                   }});
  rules.push_back({"all different",
                   [](const Code& c) { return std::set<int>(c.begin(), c.end()).size() == 4; }});
  rules.push_back(
      {"rising", [](const Code& c) { return c[0] < c[1] && c[1] < c[2] && c[2] < c[3]; }});
  for (const Rule& r : rules) {
    int chance = 0;
    for (int n = 0; n < 10000; ++n)
      if (r.hits({n / 1000, n / 100 % 10, n / 10 % 10, n % 10})) ++chance;
    double expected = chance / 10000.0;
    int hits = int(std::count_if(codes.begin(), codes.end(), r.hits));
    double rate = double(hits) / kCodes;
    double se = std::sqrt(expected * (1 - expected) / kCodes);
    EXPECT_NEAR(rate, expected, 5 * se) << r.name;
  }
}

TEST(ParentalGate, EachWrongAnswerInARowLocksItLongerUntilARightOne) {
  ClockedPlatform c;
  PlatformServices& p = c.p;
  struct Row {
    int wrongInARow;
    double lockSeconds;
  };
  const Row rows[] = {{1, 5},   {2, 15},   {3, 60},   {4, 300},
                      {5, 900}, {6, 3600}, {7, 3600}, {50, 3600}};
  for (const Row& r : rows)
    EXPECT_DOUBLE_EQ(PlatformServices::GateLockSeconds(r.wrongInARow), r.lockSeconds)
        << r.wrongInARow;

  for (int round = 0; round < 2; ++round) {
    for (int wrong = 1; wrong <= 7; ++wrong) {
      ASSERT_TRUE(c.Ask()) << "wrong " << wrong;
      EXPECT_FALSE(p.AnswerParentalGate(c.Wrong(), 3));
      EXPECT_EQ(p.GateWrongInARow(), wrong);
      double lock = PlatformServices::GateLockSeconds(wrong);
      EXPECT_DOUBLE_EQ(p.GateLockedFor(), lock);
      // Asking again, however often, neither opens the gate nor shortens the wait.
      c.now += lock - 0.5;
      EXPECT_FALSE(c.Ask());
      EXPECT_FALSE(p.GatePending());
      EXPECT_NEAR(p.GateLockedFor(), 0.5, 1e-9);
      c.now += 0.5;
    }
    // Closing the gate is no wrong answer and forgets nothing.
    ASSERT_TRUE(c.Ask());
    p.CancelParentalGate();
    EXPECT_EQ(p.GateWrongInARow(), 7);
    ASSERT_TRUE(c.Ask());
    EXPECT_TRUE(p.AnswerParentalGate(p.GateQuestion().answer(), 2));
    EXPECT_EQ(p.GateWrongInARow(), 0) << "a right answer forgets the wrong ones";
    EXPECT_EQ(p.GateLockedFor(), 0);
  }
  EXPECT_EQ(p.openedUrls().size(), 2u);
}

// Each launch asks its own codes; the host's clock times the lock.
TEST(ParentalGate, EachLaunchAsksItsOwnCodeAndTheHostClockTimesTheLock) {
  std::set<int> codes;
  for (int launch = 0; launch < 12; ++launch) {
    PlatformServices p;
    ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
    codes.insert(p.GateQuestion().answer());
  }
  EXPECT_GT(codes.size(), 10u) << "the same code every launch";

  TestHost t;
  PlatformServices& p = t.host.platform();
  ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
  ParentalGateQuestion first = p.GateQuestion();
  EXPECT_FALSE(p.AnswerParentalGate((first.answer() + 1) % 10000, 3));
  EXPECT_FALSE(p.GatePending());
  EXPECT_FALSE(p.RequestOpenUrl("https://example.org/privacy")) << "straight away: refused";
  EXPECT_TRUE(
      t.host.log().Contains("parental gate: locked after a wrong answer; it opens again in 5 s"));
  t.Frames(int(PlatformServices::GateLockSeconds(1) * 60) - 10);
  EXPECT_FALSE(p.RequestOpenUrl("https://example.org/privacy"));
  t.Frames(11);
  ASSERT_TRUE(p.RequestOpenUrl("https://example.org/privacy"));
  EXPECT_NE(p.GateQuestion().digits, first.digits) << "a new code";
  p.CancelParentalGate();
  EXPECT_TRUE(p.RequestOpenUrl("https://example.org/privacy")) << "closing is no wrong answer";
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

TEST(ParentalGate, LinksComeFromSettings) {
  TestHost t;
  PlatformServices& p = t.host.platform();
  EXPECT_FALSE(p.RequestOpenLink("link.nowhere"));
  EXPECT_TRUE(t.host.log().Contains("no link address in setting \"link.nowhere\""));
  t.host.settings().SetString("link.test", "https://example.org/t");
  EXPECT_TRUE(p.RequestOpenLink("link.test"));
  EXPECT_EQ(p.PendingUrl(), "https://example.org/t");
}

}  // namespace
}  // namespace dk::test

namespace dk::test {
namespace {

// The same gate guards the grown-up steps inside the game: a pass is taken
// once, by its own purpose; a wrong code shuts it and locks it like a link's.
TEST(ParentalGate, GuardsGrownUpStepsInsideTheGame) {
  ClockedPlatform c;
  PlatformServices& p = c.p;
  EXPECT_FALSE(p.RequestGrownUp("")) << "a request names its purpose";
  ASSERT_TRUE(p.RequestGrownUp("corner"));
  EXPECT_TRUE(p.GatePending());
  EXPECT_FALSE(p.RequestGrownUp("break")) << "one request at a time";
  EXPECT_FALSE(p.AnswerParentalGate(c.Wrong(), 2.5f));
  EXPECT_FALSE(p.GatePending());
  EXPECT_FALSE(p.TakeGrownUpPass("corner"));
  EXPECT_FALSE(p.RequestGrownUp("corner")) << "locked after a wrong code";
  c.now += p.GateLockedFor() + 0.01;

  ASSERT_TRUE(p.RequestGrownUp("corner"));
  EXPECT_TRUE(p.AnswerParentalGate(p.GateQuestion().answer(), 2.5f));
  EXPECT_FALSE(p.GatePending());
  EXPECT_TRUE(p.openedUrls().empty()) << "no link leaves the game";
  EXPECT_FALSE(p.TakeGrownUpPass("break")) << "a pass is for its own purpose";
  EXPECT_TRUE(p.TakeGrownUpPass("corner"));
  EXPECT_FALSE(p.TakeGrownUpPass("corner")) << "and is taken once";

  ASSERT_TRUE(p.RequestGrownUp("break"));
  p.CancelParentalGate();
  EXPECT_FALSE(p.GatePending());
  EXPECT_FALSE(p.TakeGrownUpPass("break"));
}

}  // namespace
}  // namespace dk::test
