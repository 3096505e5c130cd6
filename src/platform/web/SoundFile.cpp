/*
 * Turns a clip file's bytes into interleaved 16-bit samples with their rate and channel count.
 * DecodeSound looks at the first four bytes: an Ogg stream is decoded whole by stb_vorbis,
 * anything else goes to ParseWav, which walks the RIFF chunks until it meets the sound data.
 */
#include "platform/web/SoundFile.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <cstring>

namespace dk::web {

namespace {
// Little-endian, built byte by byte, so `p` needs no alignment; the caller makes sure four bytes
// are there.
uint32_t U32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint16_t U16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return uint16_t(b[0] | b[1] << 8);
}
}  // namespace

bool ParseWav(std::string_view bytes, WavData& out, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a WAVE file";
    return false;
  }
  int format = 0, bits = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    size_t size = U32(bytes.data() + at + 4);
    size_t body = at + 8;
    if (size > bytes.size() - body) size = bytes.size() - body;  // a truncated last chunk
    if (id == "fmt " && size >= 16) {
      format = U16(bytes.data() + body);
      out.channels = U16(bytes.data() + body + 2);
      out.rate = int(U32(bytes.data() + body + 4));
      bits = U16(bytes.data() + body + 14);
    } else if (id == "data") {
      // The format chunk must come before the data: until it is read, format is 0 and the file is
      // refused here.
      if (format != 1 || (bits != 8 && bits != 16) || out.channels < 1 || out.channels > 2 ||
          out.rate <= 0) {
        error = "not 8- or 16-bit PCM in one or two channels";
        return false;
      }
      const char* p = bytes.data() + body;
      if (bits == 16) {
        out.samples.resize(size / 2);
        std::memcpy(out.samples.data(), p, out.samples.size() * 2);  // wasm is little-endian
      } else {
        out.samples.resize(size);
        // 8-bit WAVE samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and
        // 255 becomes 32512.
        for (size_t i = 0; i < size; ++i)
          out.samples[i] = int16_t((int(static_cast<unsigned char>(p[i])) - 128) << 8);
      }
      return !out.samples.empty() || (error = "no samples", false);
    }
    // Chunks are padded to an even length: a 5-byte body is followed by one byte to skip.
    at = body + size + (size & 1);
  }
  error = "no sound data";
  return false;
}

bool DecodeSound(std::string_view bytes, WavData& out, std::string& error) {
  if (bytes.substr(0, 4) != "OggS") return ParseWav(bytes, out, error);
  short* pcm = nullptr;
  int channels = 0, rate = 0;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        int(bytes.size()), &channels, &rate, &pcm);
  if (frames <= 0 || channels < 1 || channels > 2) {
    std::free(pcm);
    error = "not an Ogg Vorbis stream in one or two channels";
    return false;
  }
  out.channels = channels;
  out.rate = rate;
  // Frames count samples per channel, so 100 stereo frames are 200 values.
  out.samples.assign(pcm, pcm + size_t(frames) * size_t(channels));
  std::free(pcm);
  return true;
}

}  // namespace dk::web
