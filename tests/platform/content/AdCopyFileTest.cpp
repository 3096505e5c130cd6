// The house panels' copy file: read when sound, blank (never a crash or an
// empty rotation) when missing or bad, with a warning naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/AdCopyFile.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// Object members without the surrounding braces: each text splices them in after its own houseAds
// array and adds the closing brace itself.
const char* const kPanels = R"("interstitialLine": "Go!",
  "crossPromotion": {"picture": "p", "headline": "h", "line": "l"},
  "ratePopup": {"picture": "r", "headline": "rh", "line": "rl"})";

// The process id in the name keeps test processes running at once apart. Two of these alive in one
// process would share a folder, and the first destroyed would empty it for both.
struct CopyDir {
  fs::path dir = fs::temp_directory_path() / ("dk-adcopy-" + std::to_string(::getpid()));
  CopyDir() { fs::create_directories(dir); }
  ~CopyDir() { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  void Write(const std::string& text) const { std::ofstream(dir / "ads.json") << text; }
  // Loads it inside a running host, whose log then holds only what loading wrote.
  AdCopy Load(TestHost& t) const {
    t.host.log().echo = false;
    t.host.log().Clear();
    return LoadAdCopy(dir.string());
  }
};

size_t Warnings(const Log& log) {
  size_t n = 0;
  // The comparison adds 1 for a warning and 0 for an entry of another level.
  for (const LogEntry& e : log.Entries()) n += e.level == LogLevel::Warn;
  return n;
}

TEST(AdCopyFile, ReadsTheAdsInOrderAndThePanels) {
  CopyDir d;
  d.Write(std::string(R"({"houseAds": [{"line": "a", "headline": "A!", "banner": "b1",
    "interstitial": "i1"}, {"line": "b", "headline": "B!", "banner": "b2",
    "interstitial": "i2"}], )") +
          kPanels + "}");
  TestHost t;
  AdCopy c = d.Load(t);
  const Log& log = t.host.log();
  // Stops the test here on a wrong count, since the next lines index the second ad.
  ASSERT_EQ(c.houseAds.size(), 2u);
  EXPECT_EQ(c.houseAds[1].line, "b");
  EXPECT_EQ(c.houseAds[1].interstitial, "i2");
  EXPECT_EQ(c.interstitialLine, "Go!");
  EXPECT_EQ(c.crossPromotion.picture, "p");
  EXPECT_EQ(c.ratePopup.line, "rl");
  EXPECT_EQ(Warnings(log), 0u);
}

TEST(AdCopyFile, BadContentGivesBlankPanelsWithAWarningNamingTheFile) {
  struct Case {
    const char* what;
    std::string text;
    size_t ads, warnings;
  };
  const std::string good = R"({"line": "a", "headline": "A", "banner": "b", "interstitial": "i"})";
  const Case cases[] = {
      {"not JSON", "{\"houseAds\": [", 1, 1},
      {"no ads", std::string(R"({"houseAds": [], )") + kPanels + "}", 1, 1},
      {"every ad broken", std::string(R"({"houseAds": [{"line": 3}], )") + kPanels + "}", 1, 2},
      {"a panel missing", R"({"houseAds": [)" + good + R"(], "interstitialLine": ""})", 1, 1},
      {"one ad broken", R"({"houseAds": [{"line": "x"}, )" + good + "], " + kPanels + "}", 1, 1},
  };
  for (const Case& k : cases) {
    CopyDir d;
    d.Write(k.text);
    TestHost t;
    AdCopy c = d.Load(t);
    const Log& log = t.host.log();
    EXPECT_EQ(c.houseAds.size(), k.ads) << k.what;
    EXPECT_EQ(Warnings(log), k.warnings) << k.what;
    // A failed EXPECT does not end the test, so the log may be empty here, and back() needs an
    // entry.
    if (!log.Entries().empty()) {
      EXPECT_NE(log.Entries().back().text.find("ads.json"), std::string::npos) << k.what;
    }
  }
}

TEST(AdCopyFile, AMissingFileIsQuietlyBlank) {
  // Nothing is written, so the folder exists but holds no ads.json.
  CopyDir d;
  TestHost t;
  AdCopy c = d.Load(t);
  const Log& log = t.host.log();
  ASSERT_EQ(c.houseAds.size(), 1u);
  EXPECT_TRUE(c.houseAds[0].headline.empty());
  EXPECT_TRUE(c.ratePopup.picture.empty());
  EXPECT_EQ(Warnings(log), 0u);
}

}  // namespace
}  // namespace dk::test
