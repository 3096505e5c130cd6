// MixerAudio: plays the engine's audio sources through SDL2_mixer. The engine
// keeps the play state (and ends clips by their length); this only makes
// them heard. Music is a looping source on an object that survives loads, so
// it is a channel like any other and plays on across scene loads.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSource.hpp"

struct Mix_Chunk;

namespace dk::sdl {

class MixerAudio : public AudioSink {
 public:
  // Opens the audio device; check ok(). Never used by headless runs.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

  void OnPlay(AudioSource& s) override;
  void OnStop(AudioSource& s) override;
  void OnPause(AudioSource& s) override;
  void OnResume(AudioSource& s) override;
  void OnVolume(AudioSource& s) override;
  void OnMix() override;

  // The channel this source plays on, or -1.
  int ChannelOf(const AudioSource& s) const;

 private:
  Mix_Chunk* Chunk(const std::string& clip);
  int Live(const AudioSource& s) const;
  bool open_ = false, init_ = false;
  std::string error_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, bool> warned_;
  std::unordered_map<const AudioSource*, int> channelOf_;
  // Which source a channel was last started for; a channel that finished and
  // was handed to another source no longer belongs to the first.
  std::vector<const AudioSource*> owner_;
};

}  // namespace dk::sdl
