// Mutated scene files: every one either loads or fails with one ContentError,
// never crashes and never leaves half a scene behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Mutate(std::string s, std::mt19937& rng) {
  static const char* kTokens[] = {"{",
                                  "}",
                                  "[",
                                  "]",
                                  ",",
                                  ":",
                                  "\"",
                                  "null",
                                  "1e999",
                                  "-1",
                                  "\"children\":",
                                  "\"prefab\": \"Pair\"",
                                  "\"type\": 3",
                                  "\\u0000"};
  int edits = 1 + int(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0:
        s[at] = char(rng() % 128);
        break;
      case 1:
        s.erase(at, 1 + rng() % 8);
        break;
      case 2:
        s.insert(at, kTokens[rng() % std::size(kTokens)]);
        break;
      case 3:
        s.resize(at);
        break;
    }
  }
  return s;
}

size_t SubtreeSize(ObjectRef r) {
  size_t n = 1;
  for (int i = 0; i < r.ChildCount(); ++i) n += SubtreeSize(r.Child(i));
  return n;
}

// Objects that survive loads (a mutated file may still mark some).
size_t Survivors(World& w) {
  size_t n = 0;
  for (ObjectRef r : w.Roots())
    if (r.Get()->surviveLoads) n += SubtreeSize(r);
  return n;
}

TEST(ContentFuzz, MutatedScenesLoadOrFailCleanly) {
  fs::path dir = fs::temp_directory_path() / ("dk-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  fs::create_directories(dir / "prefabs");
  fs::copy_file(Fixture("basic") + "/prefabs/Pair.json", dir / "prefabs" / "Pair.json",
                fs::copy_options::overwrite_existing);
  std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["S"]})";
  const std::string original = ReadFile(Fixture("basic") + "/scenes/Alpha.json");
  std::mt19937 rng(20261223);
  HostConfig cfg;
  cfg.contentDir = dir.string();
  Host host(cfg);
  host.log().echo = false;
  int loaded = 0, failed = 0;
  for (int i = 0; i < 400; ++i) {
    std::ofstream(dir / "scenes" / "S.json", std::ios::trunc) << Mutate(original, rng);
    try {
      host.LoadSceneNow("S");
      host.RunFrames(2, 1.0f / 60);
      ++loaded;
    } catch (const ContentError& e) {
      ++failed;
      EXPECT_NE(std::string(e.what()).find("S.json"), std::string::npos) << e.what();
      EXPECT_EQ(host.world().ObjectCount(), Survivors(host.world()))
          << "nothing of a failed scene is left";
    }
  }
  EXPECT_GT(failed, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
