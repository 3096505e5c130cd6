// The web shell's Arabic: letters joined by their neighbours, lam-alef as one
// glyph, and each line in the order it is drawn (right to left, numbers and
// Latin words left to right, neutral marks on the side of the text around them).
#include <gtest/gtest.h>

#include <string>

#include "platform/text/ArabicShaper.hpp"
#include "platform/text/Bidi.hpp"

namespace dk::test {
namespace {

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[12];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, "%04X ", unsigned(c));
    out += buf;
  }
  return out;
}

struct Case {
  const char* what;
  const char* logical;   // as a catalogue holds it
  std::u32string drawn;  // code points left to right on the screen
};

const Case kCases[] = {
    {"dual-joining letters: initial, medial, final", "بيت", U"\uFE96\uFEF4\uFE91"},
    {"alef joins back only: the beh after it starts afresh", "باب", U"\uFE8F\uFE8E\uFE91"},
    {"dal, alef and ra join to nothing after them", "دار", U"\uFEAD\uFE8D\uFEA9"},
    {"waw joins back only: the ra after it stands alone", "نور", U"\uFEAD\uFEEE\uFEE7"},
    {"lam-alef is one glyph, joined to the letter before", "سلام", U"\uFEE1\uFEFC\uFEB3"},
    {"lam-alef with hamza after a right-joining alef; a neutral colon at the line's end",
     "الأرقام:", U":\uFEE1\uFE8E\uFED7\uFEAD\uFEF7\uFE8D"},
    {"a mark stays after its letter and does not break the join", "مرحبًا",
     U"\uFE8E\uFE92\u064B\uFEA3\uFEAE\uFEE3"},
    {"a title's \"!\" ends at the left", "مرحبًا!", U"!\uFE8E\uFE92\u064B\uFEA3\uFEAE\uFEE3"},
    {"the Arabic question mark ends at the left", "هل؟", U"\u061F\uFEDE\uFEEB"},
    {"a space breaks the join; the second word sits left of the first", "كعكة بسيطة",
     U"\uFE94\uFEC4\uFEF4\uFEB4\uFE91 \uFE94\uFEDC\uFECC\uFEDB"},
    {"digits read left to right", "45 دقيقة", U"\uFE94\uFED8\uFEF4\uFED7\uFEA9 45"},
    {"a percent sign goes with its number", "100٪", U"100\u066A"},
    {"a Latin word and its number read left to right", "كعكة ABC 12",
     U"ABC 12 \uFE94\uFEDC\uFECC\uFEDB"},
    {"paired brackets are mirrored in right-to-left text", "(كعكة)", U"(\uFE94\uFEDC\uFECC\uFEDB)"},
    {"trailing spaces stay at the line's visual end", "لا ", U" \uFEFB"},
    {"a lone letter is isolated", "ب", U"\uFE8F"},
    {"empty", "", U""},
};

TEST(ArabicShaper, WordsAreJoinedAndDrawnRightToLeft) {
  for (const Case& c : kCases) {
    const std::u32string got = text::ShapeRightToLeftLine(text::DecodeUtf8(c.logical));
    EXPECT_EQ(Hex(got), Hex(c.drawn)) << c.what << ": " << c.logical;
  }
}

TEST(ArabicShaper, EachLineIsShapedOnItsOwn) {
  // The gate's question: two lines, the first ends in a colon, the second
  // holds the number words with an Arabic comma.
  const std::string shaped = text::ShapeRightToLeft("الأرقام:\nواحد، ستة");
  const std::u32string got = text::DecodeUtf8(shaped);
  const size_t nl = got.find(U'\n');
  ASSERT_NE(nl, std::u32string::npos);
  EXPECT_EQ(Hex(got.substr(0, nl)), Hex(U":\uFEE1\uFE8E\uFED7\uFEAD\uFEF7\uFE8D"));
  // "ستة" (left) then the comma and a space, then "واحد" (right).
  EXPECT_EQ(Hex(got.substr(nl + 1)), Hex(U"\uFE94\uFE98\uFEB3 \u060C\uFEAA\uFEA3\uFE8D\uFEED"));
  // Text that is not Arabic passes through as written.
  EXPECT_EQ(text::ShapeRightToLeft("12:30"), "12:30");
}

TEST(Bidi, ALayoutThatReversesWholeLinesGetsItsLeftToRightRunsReversed) {
  EXPECT_EQ(text::ForWholeLineRightToLeft(std::string_view("45 دقيقة")), "54 دقيقة");
  EXPECT_EQ(text::ForWholeLineRightToLeft(std::string_view("100٪")), "٪001");
  EXPECT_EQ(text::ForWholeLineRightToLeft(std::string_view("للكبار!")), "للكبار!");
  EXPECT_EQ(text::ForWholeLineRightToLeft(std::string_view("ثانية 3.5\nAB كعكة")),
            "ثانية 5.3\nBA كعكة");
}

TEST(Bidi, Utf8RoundTripsAndBadBytesReadAsReplacement) {
  const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xB0ب";
  EXPECT_EQ(text::EncodeUtf8(text::DecodeUtf8(s)), s);
  EXPECT_EQ(text::DecodeUtf8("\xFF"
                             "a\xE2\x82"),
            std::u32string(U"\uFFFDa\uFFFD"));
}

}  // namespace
}  // namespace dk::test
