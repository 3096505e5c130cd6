// AudioSource and the clip table. The headless model keeps play state and
// ends a non-looping clip when its length (from content/audio/clips.json)
// has passed; the desktop backend listens through AudioSink and plays it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/object/Component.hpp"

namespace dk {

class AudioSource;

// Implemented by the desktop backend.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void OnPlay(AudioSource&) = 0;
  virtual void OnStop(AudioSource&) = 0;
  virtual void OnPause(AudioSource&) = 0;
  virtual void OnResume(AudioSource&) = 0;
  virtual void OnVolume(AudioSource&) = 0;
  // The grown-ups changed a kind's volume: every playing source's level.
  virtual void OnMix() {}
};

class AudioClips {
 public:
  static AudioClips& Current();
  // Reads the manifest; returns false (and logs) when it is missing or bad.
  // A clip whose length is not a positive number, or whose file is not a
  // name inside audio/, is left out with a warning.
  bool LoadManifest(const std::string& path);
  float Length(std::string_view clip) const;  // 0 when unknown
  bool Has(std::string_view clip) const;
  std::string FileOf(std::string_view clip) const;
  std::string directory;
  // False (and nothing set) unless `seconds` is finite and positive.
  bool Set(std::string clip, float seconds, std::string file = {});

 private:
  struct Entry {
    float seconds;
    std::string file;
  };
  std::unordered_map<std::string, Entry> clips_;
};

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void SetVolume(float v);
  // What is heard: the source's own volume (0 when muted) times its kind's
  // volume from the grown-ups' corner (music, effect or voice, by clip name).
  float EffectiveVolume() const;
  // Every playing source takes the kinds' new volumes.
  static void MixChanged();
  bool isPlaying() const { return playing_ && !paused_; }
  bool paused() const { return paused_; }
  float time() const { return time_; }
  int timesPlayed() const { return played_; }

  void Advance(float dt);  // the audio model steps sources each frame
  void OnDestroy() override;

  static void SetSink(AudioSink* sink);

 private:
  bool playing_ = false, paused_ = false;
  float time_ = 0;
  int played_ = 0;
};

}  // namespace dk
