// ParseNumber's stand-in for float from_chars must take and refuse what
// from_chars does, so the web build reads the command line as the desktop.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/base/ParseNumber.hpp"

namespace dk::test {
namespace {

struct FloatCase {
  const char* text;
  bool whole;  // read to its end, with no error
  float value;
};

const FloatCase kFloats[] = {
    {"0.0166", true, 0.0166f}, {"1", true, 1.0f},     {"-0.5", true, -0.5f}, {"1e-3", true, 0.001f},
    {".25", true, 0.25f},      {"+1", false, 0},      {" 1", false, 0},      {"", false, 0},
    {"abc", false, 0},         {"1.5s", false, 1.5f}, {"0x10", false, 0},    {"1e999", false, 0},
};

TEST(ParseNumber, FloatStandInReadsWhatFromCharsReads) {
  for (const FloatCase& c : kFloats) {
    const std::string s = c.text;
    float ours = -7;
    auto r = ParseFloatWithStrtold(s.data(), s.data() + s.size(), ours);
    bool whole = r.ec == std::errc() && r.ptr == s.data() + s.size();
    EXPECT_EQ(whole, c.whole) << '"' << s << '"';
    if (whole) {
      EXPECT_FLOAT_EQ(ours, c.value) << s;
    }
    float lib = -7;
    auto l = ParseNumber(s.data(), s.data() + s.size(), lib);
    EXPECT_EQ(l.ec == std::errc() && l.ptr == s.data() + s.size(), c.whole) << '"' << s << '"';
  }
}

TEST(ParseNumber, IntegersAreFromChars) {
  int v = 0;
  const std::string s = "42";
  auto r = ParseNumber(s.data(), s.data() + s.size(), v);
  EXPECT_EQ(r.ec, std::errc());
  EXPECT_EQ(v, 42);
  const std::string bad = "4x";
  r = ParseNumber(bad.data(), bad.data() + bad.size(), v);
  EXPECT_NE(r.ptr, bad.data() + bad.size());
}

}  // namespace
}  // namespace dk::test
