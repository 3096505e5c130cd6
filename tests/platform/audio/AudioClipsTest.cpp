// The clip table from the audio manifest: lengths a looping clip can step
// back by, and the headless model's play clock with any of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSource.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(AudioClips, LengthsThatAreNotPositiveNumbersAreLeftOut) {
  TestHost t;
  t.host.log().echo = false;
  fs::path manifest =
      fs::temp_directory_path() / ("dk-clips-" + std::to_string(::getpid()) + ".json");
  struct Case {
    const char* seconds;
    bool kept;
  } cases[] = {{"1e-12", true}, {"0.25", true},  {"0", false},
               {"-1", false},   {"1e39", false}, {"-0.0", false}};
  std::string clips;
  for (const Case& c : cases)
    clips += std::string(clips.empty() ? "" : ", ") + "\"len " + c.seconds +
             "\": {\"seconds\": " + c.seconds + "}";
  std::ofstream(manifest) << R"({"version": 1, "clips": {)" + clips + "}}";
  AudioClips& table = AudioClips::Current();
  EXPECT_TRUE(table.LoadManifest(manifest.string()));
  fs::remove(manifest);

  ObjectRef o = t.host.world().Create("Speaker");
  auto& src = t.host.world().AddComponent<AudioSource>(o);
  src.loop = true;
  for (const Case& c : cases) {
    std::string clip = std::string("len ") + c.seconds;
    EXPECT_EQ(table.Has(clip), c.kept) << clip;
    if (!c.kept) {
      EXPECT_TRUE(t.host.log().ContainsSubstring("\"" + clip + "\" has the length")) << clip;
      continue;
    }
    // A long step over a tiny loop is one remainder, not a loop of subtractions.
    src.clip = clip;
    src.Play();
    src.Advance(1.0f);
    src.Advance(1e6f);
    EXPECT_TRUE(src.isPlaying()) << clip;
    EXPECT_GE(src.time(), 0.0f) << clip;
    EXPECT_LT(src.time(), table.Length(clip)) << clip;
  }
}

}  // namespace
}  // namespace dk::test
