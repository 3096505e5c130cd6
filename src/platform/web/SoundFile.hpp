// SoundFile: the samples of a clip file, as 16-bit PCM: RIFF/WAVE (8- or
// 16-bit PCM, mono or stereo) and Ogg Vorbis (the music), told apart by
// their first bytes. Anything else is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dk::web {

struct WavData {
  int channels = 0, rate = 0;
  std::vector<int16_t> samples;  // interleaved
};

// False with the reason in `error` when `bytes` is not a WAVE file we play.
bool ParseWav(std::string_view bytes, WavData& out, std::string& error);
// A WAVE or an Ogg Vorbis file; false with the reason in `error`.
bool DecodeSound(std::string_view bytes, WavData& out, std::string& error);

}  // namespace dk::web
