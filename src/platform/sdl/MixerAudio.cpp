/*
 * Sound for the engine's sources by way of SDL2_mixer channels. OnPlay fetches the clip from a
 * cache by name, starts it on a free channel and records the pairing both ways, source to channel
 * and channel to source. The other per-source callbacks look the channel up through Live and do
 * nothing when it yields -1. If the device did not open, OnPlay returns early and no pairing is
 * made.
 */
#include "platform/sdl/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/base/Log.hpp"

namespace dk::sdl {

namespace {
constexpr int kChannels = 32;
}

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("no audio driver: ") + SDL_GetError();
    return;
  }
  init_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error_ = std::string("cannot open the audio device: ") + Mix_GetError();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  owner_.assign(kChannels, nullptr);
}

MixerAudio::~MixerAudio() {
  if (open_) {
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (init_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  std::string file = AudioClips::Current().FileOf(clip);
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!c && !warned_[clip]) {
    warned_[clip] = true;
    LogWarn("cannot play clip \"" + clip + "\"" +
            (file.empty() ? std::string(": not in the audio manifest")
                          : ": " + file + ": " + Mix_GetError()));
  }
  // A failed load is cached as null too, so later plays of the clip neither retry the file nor
  // warn again.
  chunks_[clip] = c;
  return c;
}

// A finished clip keeps its pairing until the channel is reused or the source is played again or
// stopped, so a result of 0 or more does not mean it is still sounding.
int MixerAudio::Live(const AudioSource& s) const {
  auto it = channelOf_.find(&s);
  if (it == channelOf_.end()) return -1;
  int ch = it->second;
  return (ch >= 0 && ch < int(owner_.size()) && owner_[size_t(ch)] == &s) ? ch : -1;
}

int MixerAudio::ChannelOf(const AudioSource& s) const {
  return Live(s);
}

void MixerAudio::OnPlay(AudioSource& s) {
  if (!open_) return;
  if (int ch = Live(s); ch >= 0) Mix_HaltChannel(ch);  // a replay starts over
  channelOf_.erase(&s);
  Mix_Chunk* c = s.clip.empty() ? nullptr : Chunk(s.clip);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
  if (ch < 0 || ch >= int(owner_.size())) return;  // every channel busy: this one is dropped
  // A channel handed over from an earlier source belongs to this one now.
  for (auto it = channelOf_.begin(); it != channelOf_.end();)
    it = it->second == ch ? channelOf_.erase(it) : std::next(it);
  owner_[size_t(ch)] = &s;
  channelOf_[&s] = ch;
  // A mixer channel keeps the volume of its last user, so the new source's own is set at once: 0.5
  // becomes 64 of 128.
  OnVolume(s);
}

void MixerAudio::OnStop(AudioSource& s) {
  if (int ch = Live(s); ch >= 0) {
    Mix_HaltChannel(ch);
    owner_[size_t(ch)] = nullptr;
  }
  channelOf_.erase(&s);
}

void MixerAudio::OnPause(AudioSource& s) {
  if (int ch = Live(s); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::OnResume(AudioSource& s) {
  if (int ch = Live(s); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::OnVolume(AudioSource& s) {
  if (int ch = Live(s); ch >= 0) Mix_Volume(ch, int(s.EffectiveVolume() * MIX_MAX_VOLUME));
}

void MixerAudio::OnMix() {
  for (size_t ch = 0; ch < owner_.size(); ++ch)
    if (owner_[ch] && Mix_Playing(int(ch)))
      Mix_Volume(int(ch), int(owner_[ch]->EffectiveVolume() * MIX_MAX_VOLUME));
}

}  // namespace dk::sdl
