// WavFile: the PCM samples of a RIFF/WAVE file (8- or 16-bit, mono or
// stereo), as the game's generated clips are. Anything else is refused.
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

}  // namespace dk::web
