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

TEST(Settings, CorruptFileGivesDefaultsAndAWarning) {
  fs::path p = TempFile("corrupt");
  std::ofstream(p) << "{\"ints\": {\"Con\": ";
  HostConfig c = FixtureConfig();
  c.settingsPath = p.string();
  Host h(c);
  EXPECT_EQ(h.settings().GetInt("Con", 0), 0);
  EXPECT_TRUE(h.log().ContainsSubstring("is unreadable"));
  h.settings().SetInt("Con", 1);  // and the next write mends the file
  Settings again(p.string());
  EXPECT_EQ(again.GetInt("Con"), 1);
  fs::remove(p);
}

}  // namespace
}  // namespace dk::test
