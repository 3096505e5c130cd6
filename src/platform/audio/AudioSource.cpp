/*
 * Models playback without a device: each source keeps its own play state and clock, and Advance
 * ends or wraps a clip by the length held in the shared AudioClips table. State changes are passed
 * to one optional sink, which does the real playing. The manifest should be loaded before sources
 * advance, since a clip with no known length ends on its first step.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentNames.hpp"
#include "platform/content/JsonText.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/services/Comfort.hpp"

namespace dk {

namespace {
// Not owned, and null when nothing listens, so each call through it is guarded.
AudioSink* g_sink = nullptr;
}

AudioClips& AudioClips::Current() {
  static AudioClips clips;
  return clips;
}

bool AudioClips::LoadManifest(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    LogDebug("no audio manifest at " + path + "; clips have no length");
    return false;
  }
  // An entry that lacks its length, or has one of the wrong type, throws and ends the reading;
  // clips set before it stay in the table.
  try {
    auto j = ParseContentJson(ReadContentFile(path));
    for (auto& [name, v] : j.at("clips").items()) {
      float seconds = v.at("seconds").get<float>();
      // Without a "file" entry, the clip "pop" is taken to be "pop.wav".
      std::string file = v.value("file", name + ".wav");
      if (!IsContentName(file)) {
        LogWarn("audio manifest " + path + ": clip " + Quoted(name) + " names the file " +
                Quoted(file) + ", which is not inside audio/; the clip is left out");
      } else if (!Set(name, seconds, std::move(file))) {
        LogWarn("audio manifest " + path + ": clip " + Quoted(name) + " has the length " +
                std::to_string(seconds) + " s; the clip is left out");
      }
    }
  } catch (const std::exception& e) {
    LogWarn("audio manifest " + path + " is unreadable: " + ShownText(e.what()));
    return false;
  }
  return true;
}

bool AudioClips::Set(std::string clip, float seconds, std::string file) {
  // A looping clip steps back by its length, so it must be a real one.
  if (!std::isfinite(seconds) || seconds <= 0) return false;
  clips_[std::move(clip)] = {seconds, std::move(file)};
  return true;
}

float AudioClips::Length(std::string_view clip) const {
  auto it = clips_.find(std::string(clip));
  return it == clips_.end() ? 0.0f : it->second.seconds;
}
bool AudioClips::Has(std::string_view clip) const {
  return clips_.count(std::string(clip)) > 0;
}
std::string AudioClips::FileOf(std::string_view clip) const {
  auto it = clips_.find(std::string(clip));
  return it == clips_.end() ? std::string() : directory + "/" + it->second.file;
}

void AudioSource::SetSink(AudioSink* sink) {
  g_sink = sink;
}

namespace {
// Spoken praise in the game's language: "praise_great_job" plays
// "praise_great_job.es" in Spanish when the content has it, else the English.
std::string VoicedClip(const std::string& clip) {
  if (clip.rfind("praise_", 0) != 0) return clip;
  // Cuts off an earlier language suffix, because Play stores the voiced name back in clip. After a
  // switch from Spanish to English, "praise_great_job.es" becomes "praise_great_job" again.
  std::string base = clip.substr(0, clip.find('.'));
  Host* host = Host::CurrentOrNull();
  const std::string code = host ? host->language().code() : "en";
  if (code == "en") return base;
  const std::string local = base + "." + code;
  return AudioClips::Current().Has(local) ? local : base;
}
}  // namespace

// Restarts from zero even if the source is playing or paused. The clip is resolved before the sink
// is told, so the sink sees the final name.
void AudioSource::Play() {
  clip = VoicedClip(clip);
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++played_;
  if (g_sink) g_sink->OnPlay(*this);
}
// A paused source still has playing_ set, so it can be stopped too; one that has ended is left
// alone and the sink hears nothing.
void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = paused_ = false;
  time_ = 0;
  if (g_sink) g_sink->OnStop(*this);
}
void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (g_sink) g_sink->OnPause(*this);
}
void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (g_sink) g_sink->OnResume(*this);
}
// The value is stored as given; EffectiveVolume clamps it to 0..1 when it is read.
void AudioSource::SetVolume(float v) {
  volume = v;
  if (g_sink) g_sink->OnVolume(*this);
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0;
  return std::clamp(volume, 0.0f, 1.0f) * comfort::Gain(comfort::KindOf(clip));
}

void AudioSource::MixChanged() {
  if (g_sink) g_sink->OnMix();
}

// An unknown clip has length 0 and so ends here at once, even with loop set. The sink is not told
// of a natural end.
void AudioSource::Advance(float dt) {
  if (!playing_ || paused_) return;
  time_ += dt;
  float len = AudioClips::Current().Length(clip);
  if (time_ < len) return;
  if (loop && len > 0) {
    // With a length of 2 seconds, a time of 4.5 becomes 0.5.
    time_ = std::fmod(time_, len);  // a remainder: any length, any step, one operation
  } else {
    playing_ = false;
    time_ = 0;
  }
}

void AudioSource::OnDestroy() {
  // Also after the model ended the clip: the device may still hold the
  // source for the last moments of it, and must let go of it now.
  if (g_sink) g_sink->OnStop(*this);
}

DK_REGISTER_CLASS(AudioSource) {
  c.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute);
}

}  // namespace dk
