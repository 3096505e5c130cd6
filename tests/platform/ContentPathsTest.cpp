// Names from content that become file paths stay inside their folder: the
// rule, and every reader of the headless model that applies it (scenes,
// audio files, animation controllers). A sound and a controller wait where
// the escaping names point, so a reader that followed them would find them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/AnimController.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/content/ContentNames.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// The names cover parent steps, an absolute path, empty and "." parts, backslashes, a colon after
// a letter, a newline and a length of 300 characters. Both tests walk this list, so an entry added
// here is tried against the rule and against the readers below.
const std::string kHostile[] = {"../../outside/evil", "../outside/evil", "ok/../../../outside/evil",
                                "/tmp/evil",          "ok//evil",        "./evil",
                                "ok\\..\\..\\evil",   "C:evil",          "evil\n",
                                std::string(300, 'a')};

// Escapes backslash, quote and newline only, which is enough for kHostile; a name with another
// control character would make the manifest invalid JSON.
std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + "\"";
}

TEST(ContentPaths, TheRuleKeepsNamesInsideTheirFolder) {
  // Spaces, a leading digit and dots inside a part are allowed: "x..y" holds two dots but has no
  // ".." part.
  for (const char* good : {"kitchen/bowl", "2.CaptainCreaming 1", "0.BFMixing1", "a/b/c", "x..y"})
    EXPECT_TRUE(IsContentName(good)) << good;
  for (const std::string& bad : kHostile) EXPECT_FALSE(IsContentName(bad)) << bad;
  EXPECT_FALSE(IsContentName(""));
}

TEST(ContentPaths, HeadlessReadersRefuseNamesThatLeaveTheContentFolder) {
  fs::path root = fs::temp_directory_path() / ("dk-paths-" + std::to_string(::getpid()));
  fs::path content = root / "a" / "content";
  for (const char* sub : {"scenes", "anim", "audio", "ok"}) fs::create_directories(content / sub);
  fs::create_directories(root / "a" / "outside");
  fs::create_directories(root / "outside");
  const char* controller = R"({"version": 1, "states": [{"name": "Go", "clip": "go"}],
                               "clips": [{"name": "go", "length": 1}]})";
  // Two outside folders are needed because the landing place depends on the starting folder:
  // "../../outside/evil" ends in a/outside when joined to content/scenes, but in root/outside when
  // joined to content.
  for (const fs::path& dir : {root / "outside", root / "a" / "outside"}) {
    std::ofstream(dir / "evil.json") << controller;
    std::ofstream(dir / "evil.wav") << "RIFF";
  }
  std::ofstream(content / "build.json") << R"({"version": 1, "scenes": []})";

  HostConfig cfg;
  cfg.contentDir = content.string();
  Host host(cfg);
  host.log().echo = false;
  std::string clips;
  // The index is the link back to the list: clip "escape 3" carries kHostile[3]. The comma goes
  // before each entry but the first, since JSON allows no trailing one.
  for (size_t i = 0; i < std::size(kHostile); ++i)
    clips += std::string(i ? ", " : "") + "\"escape " + std::to_string(i) +
             "\": {\"file\": " + JsonString(kHostile[i]) + ", \"seconds\": 1}";
  std::ofstream(content / "audio" / "clips.json") << R"({"version": 1, "clips": {)" + clips + "}}";
  AudioClips& table = AudioClips::Current();
  table.directory = (content / "audio").string();
  table.LoadManifest((content / "audio" / "clips.json").string());

  for (size_t i = 0; i < std::size(kHostile); ++i) {
    const std::string& name = kHostile[i];
    EXPECT_FALSE(host.content().SceneExists(name)) << name;
    EXPECT_THROW(host.LoadSceneNow(name), ContentError) << name;
    // An empty file name is how the table reports a clip it has no usable file for.
    EXPECT_EQ(table.FileOf("escape " + std::to_string(i)), "") << name;
    EXPECT_EQ(anim::LoadController(name), nullptr) << name;
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace dk::test
