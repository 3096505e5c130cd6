#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

fs::path TempFile(const char* tag) {
  return fs::temp_directory_path() /
         (std::string("dk-settings-") + tag + "-" + std::to_string(::getpid()) + ".json");
}

TEST(Settings, PersistAcrossTwoHostRuns) {
  fs::path p = TempFile("persist");
  fs::remove(p);
  {
    HostConfig c = FixtureConfig();
    c.settingsPath = p.string();
    Host h(c);
    EXPECT_EQ(h.settings().GetInt("ratecount"), 0);
    h.settings().SetInt("ratecount", 3);
  }
  {
    HostConfig c = FixtureConfig();
    c.settingsPath = p.string();
    Host h(c);
    EXPECT_EQ(h.settings().GetInt("ratecount"), 3);
  }
  EXPECT_FALSE(fs::exists(p.string() + ".tmp")) << "written through a temp file and renamed";
  fs::remove(p);
}

TEST(Settings, CorruptFileGivesDefaultsAndAWarningInPlainWords) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"{\"ints\": {\"Con\": ", "it is not valid JSON (it breaks off or goes wrong at byte 18)"},
      {"", "it is empty or not JSON"},
      {"[1, 2]", "it is not a settings object"},
      {"{\"version\": 1}", "it has no \"ints\" section"},
      {"{\"ints\": {\"Con\": \"yes\"}}", "\"Con\" should be a whole number"},
      {"{\"ints\": {\"Con\": 1}, \"strings\": {\"store\": 3}}", "\"store\" should be text"},
  };
  fs::path p = TempFile("corrupt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(p) << c.text;
    HostConfig cfg = FixtureConfig();
    cfg.settingsPath = p.string();
    Host h(cfg);
    EXPECT_EQ(h.settings().GetInt("Con", 0), 0);
    EXPECT_TRUE(h.log().ContainsSubstring(p.string() + " cannot be used: " + c.says +
                                          "; starting with the default settings"));
    EXPECT_FALSE(h.log().ContainsSubstring("json.exception")) << "no parser jargon";
  }
  HostConfig cfg = FixtureConfig();
  cfg.settingsPath = p.string();
  Host h(cfg);
  h.settings().SetInt("Con", 1);  // and the next write mends the file
  Settings again(p.string());
  EXPECT_EQ(again.GetInt("Con"), 1);
  fs::remove(p);
}

}  // namespace
}  // namespace dk::test
