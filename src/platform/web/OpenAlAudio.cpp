/*
 * Plays audio sources on a fixed pool of OpenAL voices. OnPlay gets the clip's buffer, decoded on
 * first use and then cached, takes a voice that is neither playing nor paused, and records the
 * pairing in both voiceOf_ and owner_. The other source callbacks find the voice through Live and
 * do nothing when there is none. The browser's contexts are resumed only once Unlock has been
 * called and while the sink is not suspended.
 */
#include "platform/web/OpenAlAudio.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/base/Log.hpp"
#include "platform/web/SoundFile.hpp"

namespace dk::web {

namespace {
constexpr int kVoices = 32;

// The Web Audio contexts behind OpenAL's: resumed from a gesture (the
// browsers' autoplay rule) and suspended while the tab is hidden.
// clang-format off
EM_JS(void, dk_audio_contexts, (int run), {
  if (typeof AL === 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var c = AL.contexts[id];
    if (!c || !c.audioCtx) continue;
    if (run)
      c.audioCtx.resume();
    else
      c.audioCtx.suspend();
  }
});
// clang-format on
}  // namespace

// On failure error_ holds the reason and context_ stays null, which the other methods test before
// they touch OpenAL. The device is stored before the context is made, so the destructor closes it
// even when the context fails.
OpenAlAudio::OpenAlAudio() {
  ALCdevice* dev = alcOpenDevice(nullptr);
  if (!dev) {
    error_ = "no audio device (Web Audio)";
    return;
  }
  device_ = dev;
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx) {
    error_ = "cannot start the audio context";
    return;
  }
  context_ = ctx;
  alcMakeContextCurrent(ctx);
  voices_.assign(kVoices, 0);
  alGenSources(kVoices, voices_.data());
  owner_.assign(kVoices, nullptr);
}

// The order matters: OpenAL will not delete a buffer still attached to a source, so the sources go
// first, then the buffers, the context and last the device.
OpenAlAudio::~OpenAlAudio() {
  if (context_) {
    for (unsigned v : voices_) alSourceStop(v);
    alDeleteSources(ALsizei(voices_.size()), voices_.data());
    for (auto& [clip, b] : buffers_)
      if (b) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Only the first call with a context acts. While suspended it just sets the flag, and the next
// Resume starts the sound.
void OpenAlAudio::Unlock() {
  if (unlocked_ || !context_) return;
  unlocked_ = true;
  if (!suspended_) dk_audio_contexts(1);
}

void OpenAlAudio::Suspend() {
  suspended_ = true;
  if (context_) dk_audio_contexts(0);
}

void OpenAlAudio::Resume() {
  suspended_ = false;
  if (context_ && unlocked_) dk_audio_contexts(1);
}

// A failure is cached as 0 too, so a bad clip is read and warned about once, not on every play.
unsigned OpenAlAudio::Buffer(const std::string& clip) {
  if (auto it = buffers_.find(clip); it != buffers_.end()) return it->second;
  std::string file = AudioClips::Current().FileOf(clip), why;
  WavData wav;
  if (file.empty()) {
    why = "not in the audio manifest";
  } else {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
      why = file + ": cannot be read";
    else if (!DecodeSound(bytes, wav, why))
      why = file + ": " + why;
  }
  unsigned b = 0;
  if (why.empty()) {
    alGenBuffers(1, &b);
    alBufferData(b, wav.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav.samples.data(),
                 ALsizei(wav.samples.size() * sizeof(int16_t)), wav.rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b);
      b = 0;
      why = file + ": refused by OpenAL";
    }
  }
  if (!b && !warned_[clip]) {
    warned_[clip] = true;
    LogWarn("cannot play clip \"" + clip + "\": " + why);
  }
  return buffers_[clip] = b;
}

// The voice `s` holds, or -1. A voice whose clip ran out still counts as held until another source
// takes it.
int OpenAlAudio::Live(const AudioSource& s) const {
  auto it = voiceOf_.find(&s);
  if (it == voiceOf_.end()) return -1;
  int v = it->second;
  return owner_[size_t(v)] == &s ? v : -1;
}

void OpenAlAudio::OnPlay(AudioSource& s) {
  if (!context_) return;
  if (int v = Live(s); v >= 0) alSourceStop(voices_[size_t(v)]);  // a replay starts over
  voiceOf_.erase(&s);
  unsigned b = s.clip.empty() ? 0 : Buffer(s.clip);
  if (!b) return;
  // A free voice: one never used or whose clip has ended.
  int free = -1;
  for (int v = 0; v < kVoices && free < 0; ++v) {
    // A paused voice counts as busy, so its source can still resume it.
    ALint state = AL_INITIAL;
    alGetSourcei(voices_[size_t(v)], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED) free = v;
  }
  if (free < 0) return;  // every voice busy: this one is dropped
  // Forget the source that held this voice before, or its later calls would act on the new sound.
  for (auto it = voiceOf_.begin(); it != voiceOf_.end();)
    it = it->second == free ? voiceOf_.erase(it) : std::next(it);
  unsigned voice = voices_[size_t(free)];
  alSourcei(voice, AL_BUFFER, ALint(b));
  alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  owner_[size_t(free)] = &s;
  voiceOf_[&s] = free;
  // Needs the pairing just recorded, since it looks the voice up; done before playing so the
  // voice's previous gain is not heard.
  OnVolume(s);
  alSourcePlay(voice);
}

void OpenAlAudio::OnStop(AudioSource& s) {
  if (int v = Live(s); v >= 0) {
    alSourceStop(voices_[size_t(v)]);
    owner_[size_t(v)] = nullptr;
  }
  voiceOf_.erase(&s);
}

void OpenAlAudio::OnPause(AudioSource& s) {
  if (int v = Live(s); v >= 0) alSourcePause(voices_[size_t(v)]);
}

void OpenAlAudio::OnResume(AudioSource& s) {
  if (int v = Live(s); v >= 0) {
    ALint state = AL_INITIAL;
    alGetSourcei(voices_[size_t(v)], AL_SOURCE_STATE, &state);
    // Only a paused voice: alSourcePlay on a playing or stopped one would start it from the
    // beginning.
    if (state == AL_PAUSED) alSourcePlay(voices_[size_t(v)]);
  }
}

void OpenAlAudio::OnVolume(AudioSource& s) {
  if (int v = Live(s); v >= 0)
    alSourcef(voices_[size_t(v)], AL_GAIN, s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f));
}

}  // namespace dk::web
