// Mutated scene and prefab files, prefabs that multiply, and sprite and
// scene files of hostile shapes: every one either loads or fails with one
// short error line naming the file (a sprite: a warning and the
// placeholder), never crashes, hangs or trips a sanitizer, and never leaves
// half a scene behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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
CommandRun RunGame(const std::string& args, const std::string& env = "") {
  return RunCommand(env + "timeout -s KILL 20 " + BuiltProgram() + " " + args + " 2>&1 >/dev/null");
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

// Prefabs that include the next one twice, 21 deep: a million objects from
// a few hundred bytes. The load stops at the object cap with one error and
// leaves nothing behind.
TEST(ContentFuzz, PrefabsThatMultiplyStopAtTheObjectCap) {
  fs::path dir = fs::temp_directory_path() / ("dk-fuzz-bomb-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  fs::create_directories(dir / "prefabs");
  std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["Bomb"]})";
  std::ofstream(dir / "scenes" / "Bomb.json") << R"({"version": 1, "objects": [{"prefab": "P0"}]})";
  const int kLevels = 21;
  auto prefab = [](int i) {
    std::string name = "P";  // appended, not added: gcc 12 warns wrongly on "P" + ...
    name += std::to_string(i);
    return name;
  };
  for (int i = 0; i < kLevels; ++i) {
    std::string next = "{\"prefab\": \"" + prefab(i + 1) + "\"}";
    std::ofstream(dir / "prefabs" / (prefab(i) + ".json"))
        << R"({"version": 1, "objects": [)" << next << ", " << next << "]}";
  }
  std::ofstream(dir / "prefabs" / (prefab(kLevels) + ".json"))
      << R"({"version": 1, "objects": [{"name": "Crumb", "components": [{"type": "BoxCollider2D"}]}]})";
  HostConfig cfg;
  cfg.contentDir = dir.string();
  Host host(cfg);
  host.log().echo = false;
  try {
    host.LoadSceneNow("Bomb");
    ADD_FAILURE() << "a million objects loaded";
  } catch (const ContentError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("scene \"Bomb\" builds more than " + std::to_string(kMaxSceneObjects) +
                        " objects and prefab entries"),
              std::string::npos)
        << what;
    EXPECT_NE(what.find("/prefabs/P"), std::string::npos) << "names the file it stopped in";
  }
  EXPECT_EQ(host.world().ObjectCount(), 0u);
  fs::remove_all(dir);
}

// Sprite and scene files in shapes no loader should read as a file, and
// designs past their limits: the game goes on, drawing the placeholder with
// a warning naming the file (a scene stops with one error line). Each file
// is put in its own content folder and loaded by the game in an offscreen
// window, so a crash or a hang shows as that case failing.
TEST(ContentFuzz, SpriteAndSceneFilesOfHostileShapesAreRefusedCleanly) {
#ifndef DK_HAVE_SDL
  GTEST_SKIP() << "built without the desktop backend";
#else
  const fs::path dir = fs::temp_directory_path() / ("dk-fuzz-files-" + std::to_string(::getpid()));
  const std::string design =
      ReadFile(fs::path(DK_SOURCE_DIR) / "content" / "sprites" / "backgrounds" / "bg_menu.svg");
  auto crowded = [](int elements, const char* element) {
    std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000">)";
    for (int i = 0; i < elements; ++i) s += element;
    return s + "</svg>";
  };
  // Signature and a header for 8 x 8 pixels, then nothing: a cut-off PNG.
  const unsigned char cutPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0,
                                  13,   'I', 'H', 'D', 'R',  0,    0,    0,    8,    0,    0,
                                  0,    8,   8,   6,   0,    0,    0,    0xc4, 0x0f, 0xbe, 0x8b};
  struct Case {
    const char* what;
    std::string file;  // under the content folder
    std::function<void(const fs::path&)> make;
    std::string expect;  // in the game's error stream
    int exit = 0;
  };
  auto write = [](std::string text) {
    return [text](const fs::path& p) { std::ofstream(p, std::ios::binary) << text; };
  };
  const std::vector<Case> cases = {
      {"a folder named like a sprite", "sprites/t/s.svg",
       [](const fs::path& p) { fs::create_directories(p); }, "s.svg is a folder, not a file"},
      {"a FIFO named like a sprite", "sprites/t/s.svg",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "s.svg is not a regular file"},
      {"a FIFO named like a PNG sprite", "sprites/t/s.png",
       [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "s.png is not a regular file"},
      {"a 5 GB sprite (sparse)", "sprites/t/s.svg",
       [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, uintmax_t(5) << 30);
       },
       "s.svg is larger than 1024 KB"},
      {"a design of 20000 full-size shapes", "sprites/t/s.svg",
       write(crowded(20000, R"(<rect width="4000" height="4000" fill="#f00"/>)")),
       "s.svg holds 20001 elements; a design may hold at most 2048"},
      {"a gradient of 1000 stops", "sprites/t/s.svg",
       write(crowded(1000, R"(<stop offset="0.5"/>)")),
       "holds 1000 gradient stops; a design may hold at most 256"},
      {"a design cut inside its root tag", "sprites/t/s.svg", write(design.substr(0, 40)),
       "missing sprite \"t/s\""},
      {"a design cut half-way", "sprites/t/s.svg", write(design.substr(0, design.size() / 2)), ""},
      {"a design cut in its last tag", "sprites/t/s.svg",
       write(design.substr(0, design.size() - 9)), ""},
      {"a PNG cut after its header", "sprites/t/s.png",
       write(std::string(reinterpret_cast<const char*>(cutPng), sizeof cutPng)),
       "missing sprite \"t/s\""},
      {"a 5 GB scene (sparse)", "scenes/S.json",
       [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, uintmax_t(5) << 30);
       },
       "S.json: is larger than 16384 KB", 2},
  };
  const std::string scene =
      R"({"version": 1, "objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],)"
      R"( "components": [{"type": "Camera", "orthographicSize": 4.5}]},)"
      R"( {"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "t/s"}]}]})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "sprites" / "t");
    std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["S"]})";
    if (c.file != "scenes/S.json") std::ofstream(dir / "scenes" / "S.json") << scene;
    c.make(dir / c.file);
    CommandRun o = RunGame("--frames 3 --scene S --content " + dir.string() + " --settings " +
                               (dir / "settings.json").string(),
                           "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ");
    if (o.Has("running headless instead")) GTEST_SKIP() << "no offscreen window: " << o.out;
    EXPECT_EQ(o.exit, c.exit) << o.out.substr(0, 600);
    EXPECT_TRUE(o.Has(c.expect)) << "want " << c.expect << ", got " << o.out.substr(0, 600);
    EXPECT_FALSE(o.Has("Sanitizer")) << o.out.substr(0, 2000);
    if (c.exit == 0 && !c.expect.empty()) {
      EXPECT_TRUE(o.Has("drawing a placeholder")) << o.out.substr(0, 600);
    }
  }
  fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace dk::test
