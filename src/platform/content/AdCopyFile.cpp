// The house panels' copy: content/ads.json into AdCopy, falling back to
// blank panels on bad content.
#include "platform/content/AdCopyFile.hpp"

#include <nlohmann/json.hpp>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/content/JsonText.hpp"

namespace dk {

namespace {

constexpr size_t kMaxAdCopyBytes = size_t(64) << 10;

// The string at `key`, or a ContentError saying what is wrong.
std::string Text(const nlohmann::json& j, const char* key, const std::string& where) {
  // The order of these tests matters: at() throws the library's own exception for an absent key,
  // so contains() has to pass first.
  if (!j.is_object() || !j.contains(key) || !j.at(key).is_string())
    throw ContentError(where + ": \"" + key + "\" must be a string");
  return j.at(key).get<std::string>();
}

PanelCopy Panel(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) throw ContentError(std::string("\"") + key + "\" is missing");
  const auto& p = j.at(key);
  return {Text(p, "picture", key), Text(p, "headline", key), Text(p, "line", key)};
}

AdCopy Parse(const nlohmann::json& j, const std::string& file) {
  if (!j.is_object() || !j.contains("houseAds") || !j.at("houseAds").is_array())
    throw ContentError("expected {\"houseAds\": [...], ...}");
  AdCopy copy;
  const auto& ads = j.at("houseAds");
  for (size_t i = 0; i < ads.size(); ++i) {
    std::string where = "houseAds[" + std::to_string(i) + "]";
    // The try sits inside the loop so that one bad entry costs only itself. All four strings are
    // read before push_back runs, so a failure part way leaves no half-filled ad in the list.
    try {
      copy.houseAds.push_back({Text(ads[i], "line", where), Text(ads[i], "headline", where),
                               Text(ads[i], "banner", where), Text(ads[i], "interstitial", where)});
    } catch (const ContentError& e) {
      LogWarn(file + ": " + e.what() + "; that ad is left out");
    }
  }
  // Tested after the loop, which covers both an empty array and one whose entries were all
  // skipped.
  if (copy.houseAds.empty()) throw ContentError("no usable house ad");
  // From here on nothing is optional: an error leaves Parse, and the house ads already collected
  // are dropped with it.
  copy.interstitialLine = Text(j, "interstitialLine", "the file");
  copy.crossPromotion = Panel(j, "crossPromotion");
  copy.ratePopup = Panel(j, "ratePopup");
  return copy;
}

}  // namespace

AdCopy LoadAdCopy(const std::string& contentDir) {
  const std::string file = contentDir + "/ads.json";
  // Checked first because ReadContentBytes reports a missing file as an error, which would end in
  // the warning below.
  if (!ContentPathExists(file)) return AdCopy::Blank();
  try {
    return Parse(ParseContentJson(ReadContentBytes(file, kMaxAdCopyBytes)), file);
  } catch (const std::exception& e) {
    // Catching std::exception takes in ContentError as well as the JSON library's exceptions.
    LogWarn(file + ": " + e.what() + "; the ad panels show blank");
    return AdCopy::Blank();
  }
}

}  // namespace dk
