// Every text a child or a parent reads comes from the catalogues: no shipped
// label holds words of its own, every key named by content or code is in
// every catalogue, and the catalogues agree on their keys and placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened gives an empty string: json::parse throws on it, while the source
// scan would just find no keys in it.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Words, not numbers or blanks: a letter of any script (any non-ASCII byte).
bool HasWords(const std::string& s) {
  // The byte must be unsigned, as isalpha is undefined for negative values and a signed char could
  // never reach 0x80. "12:30" has no words; "é" counts by its first byte, 0xC3.
  for (unsigned char c : s)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

struct Found {
  std::string where, key;
};

// Appends to both lists and never clears them, so one pair collects over all files. Objects are
// recognised by their "type" member at whatever depth they sit.
void Walk(const json& j, const std::string& file, std::vector<Found>& keys,
          std::vector<std::string>& literals) {
  if (j.is_object()) {
    if (j.value("type", "") == "UIText") {
      if (j.contains("key")) keys.push_back({file, j["key"].get<std::string>()});
      if (j.contains("text") && HasWords(j["text"].get<std::string>()))
        literals.push_back(file + ": \"" + j["text"].get<std::string>() + "\"");
    }
    // The album names a photo's dessert line in the parent's language.
    if (j.value("type", "") == "AlbumCamera" && j.contains("line"))
      keys.push_back({file + " (AlbumCamera)", "album.line." + j["line"].get<std::string>()});
    // Name is already the whole key, whereas the album's line above is only the tail: "x" becomes
    // "album.line.x".
    if (j.value("type", "") == "RecipeRow" && j.contains("Name"))
      keys.push_back({file + " (RecipeRow)", j["Name"].get<std::string>()});
    for (const auto& [k, v] : j.items()) Walk(v, file, keys, literals);
  } else if (j.is_array()) {
    for (const auto& v : j) Walk(v, file, keys, literals);
  }
}

std::set<std::string> Placeholders(const std::string& s) {
  // A set, so a translation may reorder or repeat its placeholders: "{1} of {0}" and "{0}, {1},
  // {0}" give the same result. Only a single digit counts; "{10}" is not matched.
  std::set<std::string> out;
  static const std::regex mark(R"(\{\d\})");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), mark); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

TEST(TextKeysLint, ShippedLabelsNameKeysThatEveryCatalogueHas) {
  Host host(ShippedConfig());
  const Language& lang = host.language();
  ASSERT_GE(lang.Codes().size(), 8u);
  std::vector<Found> keys;
  std::vector<std::string> literals;
  const fs::path content = fs::path(DK_SOURCE_DIR) / "content";
  for (const char* dir : {"scenes", "prefabs"})
    for (const auto& e : fs::directory_iterator(content / dir))
      if (e.path().extension() == ".json")
        Walk(json::parse(Read(e.path())), e.path().filename().string(), keys, literals);
  EXPECT_TRUE(literals.empty()) << "labels with words instead of a key:\n"
                                << testing::PrintToString(literals);
  // Keys the code names (Tr("..."), Trf("...") and the key tables).
  static const std::regex literal(
      R"re("((?:gate|corner|loading|ad|promo|rate|eat|menu|select|break|exit|consent|pause|recipe|cosmetics|album)\.[a-z_.]+)")re");
  // The pattern wants a whole quoted literal: a listed prefix, a dot, then lower-case letters,
  // dots or underscores. A new family of keys is checked here only once its prefix joins the list.
  // Group 1 is the key without its quotes.
  for (const auto& e : fs::recursive_directory_iterator(fs::path(DK_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string code = Read(e.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal);
         it != std::sregex_iterator(); ++it)
      keys.push_back({e.path().filename().string(), (*it)[1].str()});
  }
  // If the folders or the pattern stopped yielding keys, the loops below would pass with nothing
  // to check.
  EXPECT_GT(keys.size(), 60u);
  for (const std::string& code : lang.Codes())
    for (const Found& f : keys)
      // The digit words, numbered in code, and the album's line names, named by content.
      if (f.key != "gate.number." && f.key != "album.line.") {
        // The two skipped entries are prefixes: the next test looks up the digit words, and Walk
        // has added the album lines in full.
        EXPECT_NE(lang.Find(code, f.key), nullptr)
            << f.where << ": " << f.key << " not in " << code;
      }
}

TEST(TextKeysLint, CataloguesAgreeOnKeysAndPlaceholders) {
  Host host(ShippedConfig());
  const Language& lang = host.language();
  const std::vector<std::string> english = lang.Keys("en");
  for (int d = 0; d <= 9; ++d)
    EXPECT_NE(lang.Find("en", "gate.number." + std::to_string(d)), nullptr) << d;
  for (const std::string& code : lang.Codes()) {
    // Compares element by element, so the order of the keys counts too. It also extends the check
    // of the ten digit words from English to each catalogue.
    EXPECT_EQ(lang.Keys(code), english) << code;
    for (const std::string& k : english) {
      const std::string* t = lang.Find(code, k);
      if (!t) continue;
      EXPECT_FALSE(t->empty()) << code << " " << k;
      EXPECT_EQ(Placeholders(*t), Placeholders(*lang.Find("en", k))) << code << " " << k;
    }
  }
}

TEST(TextKeysLint, TheSystemsLanguageIsMatchedToAShippedOne) {
  Host host(ShippedConfig());
  const Language& lang = host.language();
  struct Case {
    std::vector<std::string> wanted;
    const char* expect;
  };
  // Wishes count in order: "sv" finds nothing, so "de-AT" decides and gives "de", while "fr-CA"
  // gives "fr" although "en" would match exactly. With no usable wish the answer is "en".
  for (const Case& c : {Case{{"es_MX.UTF-8"}, "es"}, Case{{"zh-CN"}, "zh-Hans"},
                        Case{{"pt"}, "pt-BR"}, Case{{"sv", "de-AT"}, "de"}, Case{{"C"}, "en"},
                        Case{{"ar-EG"}, "ar"}, Case{{}, "en"}, Case{{"fr-CA", "en"}, "fr"}})
    EXPECT_EQ(lang.Match(c.wanted), c.expect) << testing::PrintToString(c.wanted);
}

}  // namespace
}  // namespace dk::test

namespace dk::test {
namespace {

TEST(TextKeysLint, PraiseIsSpokenInTheGamesLanguage) {
  std::vector<std::string> codes;
  {
    // Only supplies the codes, copied out because this host is destroyed before the loop builds
    // one per language.
    Host probe(ShippedConfig());
    codes = probe.language().Codes();
  }
  for (const std::string& code : codes) {
    Host host(ShippedConfig(code));
    AudioClips::Current().LoadManifest(std::string(DK_SOURCE_DIR) + "/content/audio/clips.json");
    ObjectRef o = host.world().Create("Great job");
    AudioSource& a = host.world().AddComponent<AudioSource>(o);
    for (const char* clip : {"praise_great_job", "praise_splendid"}) {
      // Play rewrites the clip name, so the bare name is set anew each time: under "de",
      // "praise_splendid" becomes "praise_splendid.de".
      a.clip = clip;
      a.Play();
      EXPECT_EQ(a.clip, code == "en" ? clip : std::string(clip) + "." + code) << code;
    }
    a.clip = "click_03";  // other sounds have no language
    a.Play();
    EXPECT_EQ(a.clip, "click_03");
  }
}

}  // namespace
}  // namespace dk::test
