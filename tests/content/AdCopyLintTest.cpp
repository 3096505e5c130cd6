// The shipped house panels' copy (content/ads.json): it loads without a
// warning, every ad has its words, and every picture it names is shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/ShippedHost.hpp"
#include "platform/content/AdCopyFile.hpp"

namespace dk::test {
namespace {

TEST(AdCopyLint, TheShippedCopyLoadsWholeAndNamesShippedPictures) {
  auto host = ShippedHost();
  host->log().Clear();
  AdCopy c = LoadAdCopy(ShippedContent());
  for (const LogEntry& e : host->log().Entries()) ADD_FAILURE() << e.text;
  ASSERT_GE(c.houseAds.size(), 2u) << "the ads take turns";
  std::set<std::string> lines;
  std::vector<std::string> pictures{c.crossPromotion.picture, c.ratePopup.picture};
  for (const HouseAd& a : c.houseAds) {
    EXPECT_FALSE(a.headline.empty()) << a.line;
    EXPECT_TRUE(lines.insert(a.line).second) << "listed twice: " << a.line;
    pictures.insert(pictures.end(), {a.banner, a.interstitial});
  }
  for (const std::string* s : {&c.interstitialLine, &c.crossPromotion.headline,
                               &c.crossPromotion.line, &c.ratePopup.headline, &c.ratePopup.line})
    EXPECT_FALSE(s->empty());
  for (const std::string& s : pictures)
    EXPECT_TRUE(std::filesystem::exists(ShippedContent() + "/sprites/" + s + ".svg")) << s;
}

}  // namespace
}  // namespace dk::test
