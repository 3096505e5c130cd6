/*
 * Plays short WAV files through the engine's AudioSource with sdl::MixerAudio as its sink, and
 * asks SDL_mixer itself what its channels are doing. ChannelOf links the two sides: it gives the
 * mixer channel a source owns, or -1. The fixture writes the sounds, registers them as clips and
 * installs the sink before a test, then undoes this in an order that never leaves the sink
 * pointing at a destroyed mixer.
 */
#ifdef DK_HAVE_SDL

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSource.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// A silent 16-bit mono WAV of `seconds`.
void WriteWav(const std::filesystem::path& path, float seconds) {
  // The sample count is cut to a whole number: 0.05 s gives 1102 samples, or 2204 bytes at two
  // bytes each.
  const uint32_t rate = 22050, samples = uint32_t(seconds * float(rate)), bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte start, so it is the 44-byte header less 8, plus the
  // samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  // A 16-byte format block: PCM, one channel, the sample rate, 44100 bytes a second, 2 bytes a
  // sample frame, 16 bits.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  f.write(silence.data(), bytes);
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CI has no sound card; the dummy driver plays in real time, silently.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("dk-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    WriteWav(dir_ / "blip.wav", 0.05f);
    WriteWav(dir_ / "hum.wav", 2.0f);
    AudioClips& clips = AudioClips::Current();
    // The clip table outlives the test, so its directory is put back in TearDown.
    savedDir_ = clips.directory;
    clips.directory = dir_.string();
    clips.Set("blip", 0.05f, "blip.wav");
    clips.Set("hum", 2.0f, "hum.wav");
    audio_ = std::make_unique<sdl::MixerAudio>();
    // A skip here passes over the test body, but TearDown still runs.
    if (!audio_->ok()) GTEST_SKIP() << audio_->error();
    AudioSource::SetSink(audio_.get());
  }
  void TearDown() override {
    // AudioSource holds a plain pointer to the mixer, so it is cleared before the mixer is
    // destroyed.
    AudioSource::SetSink(nullptr);
    audio_.reset();
    AudioClips::Current().directory = savedDir_;
    std::filesystem::remove_all(dir_);
  }
  AudioSource& Source(TestHost& t, const char* name, const char* clip) {
    auto& s = t.host.world().Create(name).AddComponent<AudioSource>();
    s.clip = clip;
    return s;
  }
  std::filesystem::path dir_;
  std::string savedDir_;
  std::unique_ptr<sdl::MixerAudio> audio_;
};

TEST_F(MixerAudioTest, PlayPauseResumeVolumeAndStop) {
  TestHost t("Empty", "render");
  AudioSource& s = Source(t, "Music", "hum");
  // Looping keeps the clip from ending during the checks.
  s.loop = true;
  s.Play();
  int ch = audio_->ChannelOf(s);
  ASSERT_GE(ch, 0);
  EXPECT_TRUE(Mix_Playing(ch));
  s.SetVolume(0.5f);
  // A volume of -1 asks without setting; half of MIX_MAX_VOLUME (128) is 64.
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
  s.Pause();
  EXPECT_TRUE(Mix_Paused(ch));
  s.UnPause();
  EXPECT_FALSE(Mix_Paused(ch));
  s.Stop();
  EXPECT_FALSE(Mix_Playing(ch));
  EXPECT_EQ(audio_->ChannelOf(s), -1);
}

TEST_F(MixerAudioTest, StoppingAFinishedSourceLeavesTheNextOwnerOfItsChannelPlaying) {
  TestHost t("Empty", "render");
  AudioSource& click = Source(t, "Click", "blip");
  click.Play();
  int ch = audio_->ChannelOf(click);
  ASSERT_GE(ch, 0);
  // Waits for the real-time driver, for at most 200 * 5 ms = 1 s.
  for (int i = 0; i < 200 && Mix_Playing(ch); ++i) SDL_Delay(5);
  ASSERT_FALSE(Mix_Playing(ch)) << "the 50 ms clip ends by itself";
  AudioSource& hum = Source(t, "Hum", "hum");
  hum.Play();
  ASSERT_EQ(audio_->ChannelOf(hum), ch) << "the freed channel is handed on";
  click.Stop();  // the engine's model still thinks the click plays
  EXPECT_TRUE(Mix_Playing(ch)) << "the hum keeps playing";
  EXPECT_EQ(audio_->ChannelOf(click), -1);
  t.host.world().DestroyImmediate(hum.gameObject());
  EXPECT_FALSE(Mix_Playing(ch)) << "a destroyed source falls silent";
}

TEST_F(MixerAudioTest, UnknownClipWarnsOnceAndPlaysNothing) {
  TestHost t("Empty", "render");
  AudioSource& s = Source(t, "Ghost", "no-such-clip");
  s.Play();
  // A second Play of the same missing clip must not add a second warning.
  s.Play();
  EXPECT_EQ(audio_->ChannelOf(s), -1);
  EXPECT_TRUE(s.isPlaying()) << "the model plays on regardless";
  EXPECT_EQ(t.host.log().Count("cannot play clip \"no-such-clip\": not in the audio manifest"), 1);
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
