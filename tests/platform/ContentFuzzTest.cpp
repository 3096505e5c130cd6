// Mutated scene and prefab files: every one either loads or fails with one
// short error line naming the file, never crashes, hangs or trips a
// sanitizer, and never leaves half a scene behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "support/RunCommand.hpp"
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

// Hostile shapes a content author's slip (or a tool) could leave in a file.
std::string Hostile(std::mt19937& rng) {
  switch (rng() % 6) {
    case 0:
      return std::string(20000, '[');  // unbalanced and deep
    case 1:
      return "[" + std::string(2000, '[') + "1" + std::string(2001, ']') + "]";
    case 2:
      return "\"" + std::string(200000, 'n') + "\"";
    case 3:
      return R"("prefab": "../../outside/evil", )";
    case 4: {
      std::string s;
      for (int i = 0; i < 3000; ++i) s += R"({"name": "d", "children": [)";
      return s;
    }
    default:
      return R"({"prefab": "Feedback"}, )";
  }
}

// A valid chain of `levels` nested objects put first in some object list,
// so that only the nesting is wrong.
std::string DeepenSomeList(std::string s, int levels, std::mt19937& rng) {
  std::vector<size_t> lists;
  for (std::string key : {"\"objects\": [", "\"children\": ["})
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1))
      lists.push_back(at + key.size());
  if (lists.empty()) return s;
  size_t at = lists[rng() % lists.size()];
  std::string chain;
  for (int i = 0; i < levels; ++i) chain += R"({"name": "d", "children": [)";
  for (int i = 0; i < levels; ++i) chain += "]}";
  size_t next = s.find_first_not_of(" \n\t\r", at);
  if (next == std::string::npos || s[next] != ']') chain += ", ";
  s.insert(at, chain);
  return s;
}

// Some values of the parsed file replaced by values of the wrong kind or size,
// so the file stays valid JSON and the loader and scripts meet them.
std::string ReplaceSomeValues(const std::string& text, std::mt19937& rng) {
  using nlohmann::json;
  json doc = json::parse(text);
  // Every value below the top, found afresh after each edit frees a subtree.
  auto values = [&doc] {
    std::vector<json*> out, stack{&doc};
    while (!stack.empty()) {
      json* j = stack.back();
      stack.pop_back();
      if (j != &doc) out.push_back(j);
      if (j->is_structured())
        for (auto& child : *j) stack.push_back(&child);
    }
    return out;
  };
  const json kValues[] = {nullptr,
                          -1,
                          0,
                          2147483647,
                          -2147483648,
                          1e38,
                          -1e-38,
                          "",
                          std::string(5000, 'w'),
                          "../../outside/evil",
                          "line\nbreak\u0007",
                          json::array(),
                          json::object(),
                          json::array({1, 2, 3, 4, 5}),
                          true,
                          json::array({"", nullptr})};
  int edits = 1 + int(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    std::vector<json*> nodes = values();
    json& j = *nodes[rng() % nodes.size()];
    // Mostly a value of the same kind, so the file still loads.
    for (int tries = 0; tries < 32; ++tries) {
      const json& v = kValues[rng() % std::size(kValues)];
      if (tries == 31 || rng() % 4 == 0 || v.type() == j.type() ||
          (v.is_number() && j.is_number())) {
        j = v;
        break;
      }
    }
  }
  return doc.dump(1);
}

// The game's error stream (stdout dropped). A hang is a fault too: the run is
// killed after 20 s.
CommandRun RunGame(const std::string& args) {
  return RunCommand("timeout -s KILL 20 " + BuiltProgram() + " " + args + " 2>&1 >/dev/null");
}

// The shipped scenes and prefabs, mutated one file at a time and loaded by
// the game binary: exit 0, or exit 2 with one short line naming the file
// (the mutated one, or the scene that includes it).
TEST(ContentFuzz, ShippedFilesMutatedLoadOrExitTwoWithOneLine) {
  const fs::path shipped = fs::path(DK_SOURCE_DIR) / "content";
  const fs::path dir =
      fs::temp_directory_path() / ("dk-fuzz-shipped-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* sub : {"scenes", "prefabs", "anim"})
    fs::copy(shipped / sub, dir / sub, fs::copy_options::recursive);
  fs::create_directories(dir / "audio");
  fs::copy_file(shipped / "build.json", dir / "build.json");
  fs::copy_file(shipped / "audio" / "clips.json", dir / "audio" / "clips.json");
  // No shipped scene includes the pause panel yet; this one does.
  std::ofstream(dir / "scenes" / "PauseHost.json")
      << R"({"version": 1, "objects": [{"prefab": "PausePanel"}, {"prefab": "Feedback"}]})";

  struct Target {
    std::string file, scene;  // file under the content folder, scene that loads it
  };
  std::vector<Target> targets;
  for (auto& e : fs::directory_iterator(shipped / "scenes"))
    targets.push_back({"scenes/" + e.path().filename().string(), e.path().stem().string()});
  targets.push_back({"prefabs/Feedback.json", "LoadingScene"});
  targets.push_back({"prefabs/PausePanel.json", "PauseHost"});
  std::sort(targets.begin(), targets.end(), [](auto& a, auto& b) { return a.file < b.file; });

  std::mt19937 rng(20261224);
  const int kMutations = 300;
  int loaded = 0, refused = 0, faults = 0;
  auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < kMutations; ++i) {
    const Target& t = targets[rng() % targets.size()];
    const std::string original = ReadFile(shipped / t.file);
    std::string text;
    switch (rng() % 8) {
      case 0:
        text = DeepenSomeList(original, 200 + int(rng() % 8000), rng);
        break;
      case 1:
        text = original;
        text.insert(rng() % (text.size() + 1), Hostile(rng));
        break;
      case 2:
      case 3:
      case 4:
        text = ReplaceSomeValues(original, rng);
        break;
      default:
        text = Mutate(original, rng);
    }
    std::ofstream(dir / t.file, std::ios::trunc | std::ios::binary) << text;
    CommandRun o = RunGame("--headless --frames 3 --scene \"" + t.scene + "\" --content " +
                           dir.string() + " --settings " + (dir / "settings.json").string());
    std::ofstream(dir / t.file, std::ios::trunc | std::ios::binary) << original;

    bool oneLine = !o.out.empty() && o.out.find('\n') == o.out.size() - 1;
    bool namesFile = o.out.find(t.file) != std::string::npos ||
                     o.out.find("scenes/" + t.scene + ".json") != std::string::npos;
    bool clean = o.exit == 0 ||
                 (o.exit == 2 && oneLine && namesFile && o.out.size() <= kContentErrorCap + 100 &&
                  o.out.rfind("dessert-kitchen: bad content: ", 0) == 0);
    if (o.exit == 0) ++loaded;
    if (o.exit == 2 && clean) ++refused;
    if (!clean) {
      ++faults;
      ADD_FAILURE() << "mutation " << i << " of " << t.file << ": exit " << o.exit << ", "
                    << o.out.substr(0, 600);
    }
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "content fuzz: %d mutations tried, %d loaded, %d refused with one line, %d faults "
      "(%.1f s)\n",
      kMutations, loaded, refused, faults, seconds);
  EXPECT_GT(refused, kMutations / 4) << "the mutations should mostly break something";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
