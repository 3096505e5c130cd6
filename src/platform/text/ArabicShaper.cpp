#include "platform/text/ArabicShaper.hpp"

#include <cstdint>

#include "platform/text/Bidi.hpp"

namespace dk::text {

namespace {

// How a letter joins: not at all, only to the letter before it (right
// joining, so it never has an initial or medial form), or on both sides.
enum class Join : uint8_t { None, Right, Dual, Causing };

// The basic alphabet U+0621..U+064A: the isolated form in Presentation
// Forms-B and how the letter joins. Its forms follow in the order isolated,
// final, initial, medial. Alef maksura has only two forms there, so it joins
// as a right-joining letter (it ends words).
struct Letter {
  char32_t isolated;
  Join join;
};
constexpr char32_t kFirst = 0x0621, kLast = 0x064A;
constexpr Letter kLetters[kLast - kFirst + 1] = {
    {0xFE80, Join::None},  {0xFE81, Join::Right}, {0xFE83, Join::Right}, {0xFE85, Join::Right},
    {0xFE87, Join::Right}, {0xFE89, Join::Dual},  {0xFE8D, Join::Right}, {0xFE8F, Join::Dual},
    {0xFE93, Join::Right}, {0xFE95, Join::Dual},  {0xFE99, Join::Dual},  {0xFE9D, Join::Dual},
    {0xFEA1, Join::Dual},  {0xFEA5, Join::Dual},  {0xFEA9, Join::Right}, {0xFEAB, Join::Right},
    {0xFEAD, Join::Right}, {0xFEAF, Join::Right}, {0xFEB1, Join::Dual},  {0xFEB5, Join::Dual},
    {0xFEB9, Join::Dual},  {0xFEBD, Join::Dual},  {0xFEC1, Join::Dual},  {0xFEC5, Join::Dual},
    {0xFEC9, Join::Dual},  {0xFECD, Join::Dual},  {0, Join::None},       {0, Join::None},
    {0, Join::None},       {0, Join::None},       {0, Join::None},  // U+063B..063F: none
    {0, Join::Causing},                                             // U+0640 tatweel
    {0xFED1, Join::Dual},  {0xFED5, Join::Dual},  {0xFED9, Join::Dual},  {0xFEDD, Join::Dual},
    {0xFEE1, Join::Dual},  {0xFEE5, Join::Dual},  {0xFEE9, Join::Dual},  {0xFEED, Join::Right},
    {0xFEEF, Join::Right}, {0xFEF1, Join::Dual},
};
static_assert(kLetters[0x0644 - kFirst].isolated == 0xFEDD, "lam");
static_assert(kLetters[0x064A - kFirst].isolated == 0xFEF1, "yeh");

constexpr char32_t kLam = 0x0644;

const Letter* LetterOf(char32_t c) {
  if (c < kFirst || c > kLast) return nullptr;
  const Letter& l = kLetters[c - kFirst];
  return l.isolated || l.join == Join::Causing ? &l : nullptr;
}

Join JoinOf(char32_t c) {
  const Letter* l = LetterOf(c);
  return l ? l->join : Join::None;
}

bool JoinsForward(Join j) {  // can reach to the letter after it
  return j == Join::Dual || j == Join::Causing;
}
bool JoinsBack(Join j) {  // can reach to the letter before it
  return j != Join::None;
}

// Lam with a following alef: the ligature's isolated form (its final form is the next one).
char32_t LamAlef(char32_t alef) {
  switch (alef) {
    case 0x0622:
      return 0xFEF5;
    case 0x0623:
      return 0xFEF7;
    case 0x0625:
      return 0xFEF9;
    case 0x0627:
      return 0xFEFB;
    default:
      return 0;
  }
}

}  // namespace

std::u32string JoinArabic(std::u32string_view s) {
  const size_t n = s.size();
  // The nearest letter on each side, past marks.
  auto neighbour = [&](size_t i, int step) -> Join {
    for (long j = long(i) + step; j >= 0 && j < long(n); j += step)
      if (!IsMark(s[size_t(j)])) return JoinOf(s[size_t(j)]);
    return Join::None;
  };
  std::u32string out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = s[i];
    const Letter* l = LetterOf(c);
    if (!l || l->join == Join::Causing) {
      out += c;
      continue;
    }
    const bool back = JoinsBack(l->join) && JoinsForward(neighbour(i, -1));
    if (c == kLam && i + 1 < n) {
      if (char32_t lig = LamAlef(s[i + 1])) {
        out += char32_t(lig + (back ? 1 : 0));
        ++i;
        continue;
      }
    }
    const bool forward = JoinsForward(l->join) && JoinsBack(neighbour(i, +1));
    int form = 0;  // isolated, final, initial, medial
    if (back && forward)
      form = 3;
    else if (back)
      form = 1;
    else if (forward)
      form = 2;
    out += l->isolated + char32_t(form);
  }
  return out;
}

std::u32string ShapeRightToLeftLine(std::u32string_view logical) {
  // Levels come from the letters as written; joining keeps one code point per
  // letter except lam-alef, so the levels are worked out on the joined line.
  const std::u32string joined = JoinArabic(logical);
  return VisualOrder(joined, RightToLeftLevels(joined));
}

std::string ShapeRightToLeft(std::string_view utf8) {
  const std::u32string all = DecodeUtf8(utf8);
  return EncodeUtf8(EachLine(all, ShapeRightToLeftLine));
}

}  // namespace dk::text
