// The web shell's decoders, natively: labels laid out as the desktop lays
// them, sprites resized from their build-time rasters, sound files read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/web/SoundFile.hpp"
#include "platform/web/WebDecoders.hpp"

#ifdef DK_HAVE_SDL
#include "platform/sdl/SdlDecoders.hpp"
#endif

namespace dk::test {
namespace {

namespace fs = std::filesystem;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Columns [x0, x1) of rows [y0, y1) that hold any ink.
bool Inked(const gl::Image& img, int x0, int x1, int y0, int y1) {
  // Both ranges leave out their end, and the caller must keep them inside the image. Alpha of 64
  // or less does not count, so faint smoothed edges are not taken for ink.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (img.At(x, y)[3] > 64) return true;
  return false;
}

TEST(WebDecoders, LabelsAreWhiteLinesAlignedAmongThemselves) {
  if (!fs::exists(kFont)) GTEST_SKIP() << "no DejaVu font";
  web::WebDecoders d;
  std::string why;
  auto font = d.OpenFont(kFont, 32, why);
  ASSERT_TRUE(font) << why;
  gl::Image one, two;
  ASSERT_TRUE(d.Text(*font, "Hi", gl::TextAlign::Center, one));
  ASSERT_TRUE(d.Text(*font, "Hi\nthere, friend", gl::TextAlign::Right, two));
  EXPECT_GT(two.h, one.h * 3 / 2);                  // two lines
  EXPECT_GT(two.w, one.w * 3);                      // as wide as the longer line
  EXPECT_EQ(one.At(one.w / 2, one.h / 2)[0], 255);  // white; the tint colours it
  // Right-aligned: the short first line hugs the right edge, not the left.
  int firstLine = two.h / 2;
  // The image of "Hi" alone gives the width of the short line, so a strip that wide at the right
  // edge must hold ink while the left third of the same line stays blank.
  EXPECT_TRUE(Inked(two, two.w - one.w, two.w, 0, firstLine));
  EXPECT_FALSE(Inked(two, 0, two.w / 3, 0, firstLine));
  gl::Image left;
  ASSERT_TRUE(d.Text(*font, "Hi\nthere, friend", gl::TextAlign::Left, left));
  EXPECT_TRUE(Inked(left, 0, one.w, 0, firstLine));
  EXPECT_FALSE(Inked(left, left.w * 2 / 3, left.w, 0, firstLine));
  gl::Image empty;
  // An empty label is reported as a failure, so callers must not count on getting an image for it.
  EXPECT_FALSE(d.Text(*font, "", gl::TextAlign::Left, empty));
  EXPECT_FALSE(d.OpenFont("/nonexistent.ttf", 20, why));
}

#ifdef DK_HAVE_SDL
TEST(WebDecoders, LabelsAreTheDesktopsSize) {
  if (!fs::exists(kFont)) GTEST_SKIP() << "no DejaVu font";
  web::WebDecoders w;
  sdl::SdlDecoders s;
  std::string why;
  for (int px : {14, 28, 60}) {
    auto wf = w.OpenFont(kFont, px, why);
    auto sf = s.OpenFont(kFont, px, why);
    ASSERT_TRUE(wf && sf) << why;
    for (const char* text : {"Tap the cake to eat it!", "Well done\nchef"}) {
      gl::Image a, b;
      ASSERT_TRUE(w.Text(*wf, text, gl::TextAlign::Center, a));
      ASSERT_TRUE(s.Text(*sf, text, gl::TextAlign::Center, b));
      // Hinting differs a little; the layout must not.
      EXPECT_NEAR(a.w, b.w, 2 + b.w / 20) << text << " at " << px;
      EXPECT_NEAR(a.h, b.h, 2 + b.h / 20) << text << " at " << px;
    }
  }
}
#endif

TEST(WebDecoders, SpritesComeFromTheirRastersAtTheSizeAsked) {
  fs::path dir = fs::temp_directory_path() / ("dk-web-decoders-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A 4 × 4 raster: opaque red inside a transparent ring.
  web::WebDecoders d;
  gl::Image raster;
  raster.w = raster.h = 4;
  // 4 * 4 pixels of four bytes each make 64, and zero everywhere means transparent black.
  raster.rgba.assign(64, 0);
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 3; ++x) {
      // Pixels lie row by row, four bytes each, so (1, 1) starts at byte (1 * 4 + 1) * 4 = 20.
      // Only red and alpha are set; green and blue stay 0.
      uint8_t* p = raster.rgba.data() + (y * 4 + x) * 4;
      p[0] = 255;
      p[3] = 255;
    }
  std::string why;
  const std::string svg = (dir / "dot.svg").string();
  // The raster is saved under the SVG's own path with .png added, which is where Svg looks for it;
  // the SVG file itself is never written.
  ASSERT_TRUE(d.SavePng(raster, svg + ".png", why)) << why;
  gl::Image same, big;
  // The markup says 2 by 2, but the size asked for decides. At the raster's own size the pixels
  // must come back byte for byte.
  ASSERT_TRUE(d.Svg(svg, "<svg width='2' height='2'/>", 4, 4, same));
  EXPECT_EQ(same.rgba, raster.rgba);
  ASSERT_TRUE(d.Svg(svg, "<svg width='2' height='2'/>", 8, 8, big));
  ASSERT_EQ(big.w, 8);
  ASSERT_EQ(big.h, 8);
  // Doubling spreads the opaque rows and columns 1 to 2 over 2 to 5, so (4, 4) lies inside the red
  // square.
  const uint8_t* mid = big.At(4, 4);
  EXPECT_GT(mid[3], 200);
  EXPECT_GT(mid[0], 200);
  EXPECT_LT(mid[1], 40);  // no dark fringe from the transparent ring
  gl::Image none;
  // The markup is no substitute for the raster: with no PNG beside the path the call fails.
  EXPECT_FALSE(d.Svg((dir / "missing.svg").string(), "<svg/>", 4, 4, none));
  fs::remove_all(dir);
}

std::string Wav(int channels, int bits, const std::string& data, int format = 1) {
  // These copy the number's bytes as they lie in memory, so the header is right only on a
  // little-endian machine, the order RIFF uses.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // The format chunk is 16 bytes, the size written ahead of it below. Its byte rate and frame size
  // follow from the arguments: two channels of 8 bits give 44100 bytes a second and 2 bytes a
  // frame.
  std::string fmt = u16(uint16_t(format)) + u16(uint16_t(channels)) + u32(22050) +
                    u32(uint32_t(22050 * channels * bits / 8)) +
                    u16(uint16_t(channels * bits / 8)) + u16(uint16_t(bits));
  std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(uint32_t(data.size())) + data;
  // The RIFF size counts what follows it, the WAVE tag included, but not its own eight-byte
  // header.
  return "RIFF" + u32(uint32_t(body.size())) + body;
}

TEST(SoundFile, ReadsThePcmClipsAndTheMusic) {
  web::WavData w;
  std::string why;
  // The explicit length keeps the zero byte, at which a plain literal would end. Read low byte
  // first, 01 00 is 1 and ff 7f is 32767.
  ASSERT_TRUE(web::DecodeSound(Wav(1, 16, std::string("\x01\x00\xff\x7f", 4)), w, why)) << why;
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 22050);
  EXPECT_EQ(w.samples, (std::vector<int16_t>{1, 32767}));
  // 8-bit WAVE samples are unsigned with silence at 128, so 0x80 becomes 0 and 0xff becomes 127,
  // shifted up to 32512. The same w is reused, so decoding must replace the old samples, not add
  // to them.
  ASSERT_TRUE(web::DecodeSound(Wav(2, 8, std::string("\x80\xff", 2)), w, why)) << why;
  EXPECT_EQ(w.samples, (std::vector<int16_t>{0, 127 << 8}));
  // Refused with a reason: not PCM, not a WAVE, nothing in it.
  for (const std::string& bad :
       {Wav(1, 16, "ab", 3), std::string("RIFF1234WAVX"), Wav(1, 16, "")}) {
    // Cleared each time, so a reason left by the previous clip cannot pass for this one's.
    why.clear();
    EXPECT_FALSE(web::DecodeSound(bad, w, why));
    EXPECT_FALSE(why.empty());
  }
  std::ifstream ogg(std::string(DK_SOURCE_DIR) + "/content/audio/music_menu.ogg", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(ogg)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(web::DecodeSound(bytes, w, why)) << why;
  EXPECT_GE(w.channels, 1);
  EXPECT_GT(w.rate, 8000);
  EXPECT_GT(w.samples.size(), size_t(w.rate));  // more than a second
  // The cut piece still begins as the real file does, so recognising the start of a file is not
  // enough to accept it.
  EXPECT_FALSE(web::DecodeSound(bytes.substr(0, 64), w, why));
}

}  // namespace
}  // namespace dk::test
