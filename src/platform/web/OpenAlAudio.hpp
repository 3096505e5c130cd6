// OpenAlAudio: plays the engine's audio sources through OpenAL, which the
// web toolchain implements on Web Audio. As on the desktop the engine keeps
// the play state; this only makes it heard, on a fixed set of voices.
// Browsers keep sound off until the page is touched: Unlock() from a touch
// or key handler starts it, Suspend()/Resume() follow the tab's visibility.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSource.hpp"

namespace dk::web {

class OpenAlAudio : public AudioSink {
 public:
  OpenAlAudio();
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }

  void OnPlay(AudioSource& s) override;
  void OnStop(AudioSource& s) override;
  void OnPause(AudioSource& s) override;
  void OnResume(AudioSource& s) override;
  void OnVolume(AudioSource& s) override;

  // Call from a user gesture: lets the browser start the sound.
  void Unlock();
  void Suspend();
  void Resume();

 private:
  unsigned Buffer(const std::string& clip);
  int Live(const AudioSource& s) const;
  void* device_ = nullptr;
  void* context_ = nullptr;
  bool unlocked_ = false, suspended_ = false;
  std::string error_;
  std::vector<unsigned> voices_;
  std::vector<const AudioSource*> owner_;  // which source a voice was last started for
  std::unordered_map<const AudioSource*, int> voiceOf_;
  std::unordered_map<std::string, unsigned> buffers_;  // 0: cannot be played
  std::unordered_map<std::string, bool> warned_;
};

}  // namespace dk::web
