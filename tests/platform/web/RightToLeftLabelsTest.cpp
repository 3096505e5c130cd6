// Arabic labels as each shell draws them: a title's closing "!" lands at
// its left, the line's visual end, on the desktop (SDL_ttf and HarfBuzz)
// and on the web (stb_truetype after the shaper); and the shipped Arabic
// font has a glyph for every form the shaper writes.
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/ArabicShaper.hpp"
#include "platform/web/WebDecoders.hpp"

#ifdef DK_HAVE_SDL
#include "platform/sdl/SdlDecoders.hpp"
#endif

namespace dk::test {
namespace {

const std::string kArabicFont =
    std::string(DK_SOURCE_DIR) + "/content/fonts/NotoSansArabic-Bold.ttf";

int Ink(const gl::Image& img, int x) {
  int sum = 0;
  for (int y = 0; y < img.h; ++y) sum += img.At(x, y)[3];
  return sum;
}

// `withMark` is `plain` with a neutral mark after it (logically): the mark
// must add ink on the left only, the word's own columns staying where the
// right edge puts them.
void ExpectMarkAtTheLeft(gl::Decoders& d, const char* plain, const char* withMark) {
  std::string why;
  std::unique_ptr<gl::Font> font = d.OpenFont(kArabicFont, 40, why);
  ASSERT_TRUE(font) << why;
  ASSERT_TRUE(d.SetRightToLeft(*font));
  gl::Image word, title;
  ASSERT_TRUE(d.Text(*font, plain, gl::TextAlign::Left, word));
  ASSERT_TRUE(d.Text(*font, withMark, gl::TextAlign::Left, title));
  ASSERT_GT(title.w, word.w + 4) << withMark;
  const int extra = title.w - word.w;
  // How far the word's column profile is from the title's when laid at
  // `shift` (best of a pixel either way: the web places glyphs at sub-pixels).
  auto apart = [&](int shift) {
    long best = -1;
    for (int s = std::max(0, shift - 1); s <= std::min(extra, shift + 1); ++s) {
      long sum = 0;
      for (int x = 0; x < word.w; ++x) sum += std::abs(Ink(word, x) - Ink(title, x + s));
      if (best < 0 || sum < best) best = sum;
    }
    return best;
  };
  // The word sits at the right of the title; a mark drawn at the right
  // (left-to-right order) would leave it at the left instead.
  EXPECT_LT(apart(extra) * 4, apart(0)) << withMark << ": the mark is not at the word's left";
  int markInk = 0;
  for (int x = 0; x < extra; ++x) markInk += Ink(title, x);
  EXPECT_GT(markInk, 255 * 10) << withMark << ": no mark drawn at the left";
}

const char* kTitles[][2] = {
    {"مرحبًا", "مرحبًا!"},          // the consent card's greeting
    {"اختر حلوى", "اختر حلوى!"},  // the selection screen's title
    {"الأرقام", "الأرقام:"},      // the gate's question
    {"هل تحب اللعبة", "هل تحب اللعبة؟"},
    {"نجهّز المطبخ", "نجهّز المطبخ."},
};

TEST(RightToLeftLabels, AClosingMarkLandsAtTheLeftOnTheWeb) {
  web::WebDecoders d;
  for (const auto& t : kTitles) ExpectMarkAtTheLeft(d, t[0], t[1]);
}

#ifdef DK_HAVE_SDL
TEST(RightToLeftLabels, AClosingMarkLandsAtTheLeftOnTheDesktop) {
  sdl::SdlDecoders d;
  for (const auto& t : kTitles) ExpectMarkAtTheLeft(d, t[0], t[1]);
}
#endif

TEST(RightToLeftLabels, TheShippedFontDrawsEveryFormTheShaperWrites) {
  std::ifstream in(kArabicFont, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty()) << kArabicFont;
  stbtt_fontinfo info{};
  ASSERT_TRUE(stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)));
  // Every letter alone, first, between two behs and last, and lam with each alef.
  std::u32string words;
  for (char32_t c = 0x0621; c <= 0x064A; ++c) {
    const std::u32string beh(1, U'\u0628');
    for (const std::u32string& w :
         {std::u32string(1, c), std::u32string(1, c) + beh, beh + c + beh, beh + c})
      words += w + U' ';
  }
  for (char32_t alef : {U'\u0622', U'\u0623', U'\u0625', U'\u0627'})
    words += std::u32string(U"\u0644") + alef + U" \u0628\u0644" + alef + U' ';
  words += U"0123456789!:.\u060C\u061F\u066A";
  for (char32_t c : text::ShapeRightToLeftLine(words))
    EXPECT_NE(stbtt_FindGlyphIndex(&info, int(c)), 0)
        << "no glyph for U+" << std::hex << unsigned(c);
}

}  // namespace
}  // namespace dk::test
