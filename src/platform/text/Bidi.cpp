/*
 * Works out how one line of a right-to-left paragraph is laid out on the screen. Code points are
 * first sorted into bidi classes, then RightToLeftLevels rewrites those classes in passes until
 * each is level 1 or 2. VisualOrder and ForWholeLineRightToLeft consume the levels by reversing
 * runs: the first gives final screen order, the second leaves the whole-line reversal to a layout
 * engine. The UTF-8 overload wraps this in DecodeUtf8, EachLine and EncodeUtf8. Nothing is kept
 * between calls.
 */
#include "platform/text/Bidi.hpp"

#include <algorithm>

namespace dk::text {

namespace {

// Bidi classes the catalogues meet; everything else reads as L or ON.
enum class Kind : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };

bool IsArabicLetterBlock(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

// The order of the tests matters. Arabic digits, U+066A, the Arabic comma and the harakat all lie
// inside the range IsArabicLetterBlock accepts, so they must be picked out before it or they would
// count as letters.
Kind KindOf(char32_t c) {
  if (c >= '0' && c <= '9') return Kind::EN;
  if (c >= 0x06F0 && c <= 0x06F9) return Kind::EN;  // extended Arabic-Indic digits
  if ((c >= 0x0660 && c <= 0x0669) || c == 0x066B || c == 0x066C) return Kind::AN;
  if (IsMark(c)) return Kind::NSM;
  if (c == ' ' || c == '\t' || c == 0x3000) return Kind::WS;
  if (c == '+' || c == '-') return Kind::ES;
  if (c == '#' || c == '$' || c == '%' || c == 0x066A || c == 0x00B0 || c == 0x20AC)
    return Kind::ET;
  if (c == ',' || c == '.' || c == ':' || c == '/' || c == 0x060C || c == 0x00A0) return Kind::CS;
  if (c == 0x200F) return Kind::R;  // right-to-left mark
  if (c == 0x200E) return Kind::L;  // left-to-right mark
  if (IsArabicLetterBlock(c)) return Kind::AL;
  // Setting bit 0x20 folds 'A'..'Z' onto 'a'..'z', so one range test covers both cases.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? Kind::L : Kind::ON;
  if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7)
    return Kind::ON;
  return Kind::L;
}

// Separators and currency signs need no mention: those not absorbed by a number have become ON
// before this is asked.
bool Neutral(Kind k) {
  return k == Kind::WS || k == Kind::ON;
}

// Numbers count as right to left when neutrals look at their neighbours.
bool Rtl(Kind k) {
  // AL is not listed because RightToLeftLevels has turned it into R before it resolves neutrals.
  return k == Kind::R || k == Kind::EN || k == Kind::AN;
}

char32_t Mirrored(char32_t c) {
  switch (c) {
    case '(':
      return ')';
    case ')':
      return '(';
    case '[':
      return ']';
    case ']':
      return '[';
    case '{':
      return '}';
    case '}':
      return '{';
    case '<':
      return '>';
    case '>':
      return '<';
    case 0x00AB:
      return 0x00BB;
    case 0x00BB:
      return 0x00AB;
    default:
      return c;
  }
}

}  // namespace

// Three places depend on this set: KindOf gives such a code point its letter's class, VisualOrder
// keeps it in its letter's cluster, and JoinArabic looks past it for the neighbouring letter. A
// code point added here changes all three.
bool IsMark(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
         c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x0300 && c <= 0x036F);
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i++);
    const int extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. For
    // D8 B9, D8 & 1F is 18, and 18 << 6 | 39 gives U+0639.
    char32_t cp = extra == 0 ? c : char32_t(c & (0x3F >> extra));
    bool bad = false;
    for (int k = 0; k < extra && !bad; ++k) {
      // A byte that is not a continuation is left unread, so the outer loop takes it as the start
      // of the next character. A cut-off sequence thus costs one U+FFFD and does not swallow the
      // character after it.
      if (i >= s.size() || (byte(i) >> 6) != 2)
        bad = true;
      else
        cp = cp << 6 | (byte(i++) & 0x3F);
    }
    out.push_back(bad ? char32_t(0xFFFD) : cp);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<uint8_t> RightToLeftLevels(std::u32string_view line) {
  const size_t n = line.size();
  std::vector<Kind> k(n);
  for (size_t i = 0; i < n; ++i) k[i] = KindOf(line[i]);
  // Marks take their letter's class; the line starts right to left.
  for (size_t i = 0; i < n; ++i)
    if (k[i] == Kind::NSM) k[i] = i ? k[i - 1] : Kind::R;
  // European digits after an Arabic letter are Arabic numbers; Arabic letters are R.
  Kind strong = Kind::R;
  // This has to run while AL and R are still distinct. Digits that become AN here are passed over
  // later by the percent-sign and Latin-run steps, which look for EN only.
  for (size_t i = 0; i < n; ++i) {
    if (k[i] == Kind::L || k[i] == Kind::R || k[i] == Kind::AL) strong = k[i];
    if (k[i] == Kind::EN && strong == Kind::AL) k[i] = Kind::AN;
  }
  for (Kind& x : k)
    if (x == Kind::AL) x = Kind::R;
  // One separator between two numbers of a kind joins them ("3.5", "10:30").
  for (size_t i = 1; i + 1 < n; ++i) {
    const Kind a = k[i - 1], b = k[i + 1];
    if (k[i] == Kind::ES && a == Kind::EN && b == Kind::EN) k[i] = Kind::EN;
    if (k[i] == Kind::CS && a == b && (a == Kind::EN || a == Kind::AN)) k[i] = a;
  }
  // Currency and percent signs beside European digits go with them.
  for (size_t i = 0; i < n; ++i) {
    // Runs of ET are judged as a whole: in "50%" the sign follows EN and becomes EN, so it stays
    // in the number's run. Beside an AN number it becomes ON and is settled with the neutrals.
    if (k[i] != Kind::ET) continue;
    size_t end = i;
    while (end < n && k[end] == Kind::ET) ++end;
    const bool byNumber = (i > 0 && k[i - 1] == Kind::EN) || (end < n && k[end] == Kind::EN);
    for (size_t j = i; j < end; ++j) k[j] = byNumber ? Kind::EN : Kind::ON;
    i = end - 1;
  }
  for (Kind& x : k)
    if (x == Kind::ES || x == Kind::ET || x == Kind::CS) x = Kind::ON;
  // European digits in a Latin run read as Latin.
  strong = Kind::R;
  // Without this the space in "Level 5" would have L on one side and a number, which counts as
  // right to left, on the other. It would become R and split the phrase into two runs.
  for (size_t i = 0; i < n; ++i) {
    if (k[i] == Kind::L || k[i] == Kind::R) strong = k[i];
    if (k[i] == Kind::EN && strong == Kind::L) k[i] = Kind::L;
  }
  // Neutrals between text of one direction take it; else the line's (right to left).
  for (size_t i = 0; i < n; ++i) {
    if (!Neutral(k[i])) continue;
    size_t end = i;
    while (end < n && Neutral(k[end])) ++end;
    // The line's edges count as right to left, so a neutral becomes L only with Latin text on both
    // sides. The "!" in a line ending "OK!" therefore takes the right-to-left side.
    const bool before = i == 0 || Rtl(k[i - 1]);
    const bool after = end == n || Rtl(k[end]);
    const Kind to = !before && !after ? Kind::L : Kind::R;
    for (size_t j = i; j < end; ++j) k[j] = to;
    i = end - 1;
  }
  std::vector<uint8_t> levels(n);
  // Only R, L, EN and AN remain by now, so whatever is not R belongs to a left-to-right run.
  for (size_t i = 0; i < n; ++i) levels[i] = k[i] == Kind::R ? 1 : 2;
  // Spaces at the line's end belong to the line, not to a run inside it.
  for (size_t i = n; i > 0 && KindOf(line[i - 1]) == Kind::WS; --i) levels[i - 1] = 1;
  return levels;
}

std::u32string VisualOrder(std::u32string_view line, const std::vector<uint8_t>& levels) {
  // Clusters (a letter and its marks) move as one, so marks stay after their letter.
  struct Cluster {
    size_t begin, end;
    uint8_t level;
  };
  std::vector<Cluster> clusters;
  for (size_t i = 0; i < line.size(); ++i) {
    // A mark at the very start has no letter to join and opens a cluster of its own. A cluster
    // carries the level of its first code point, and 1 if `levels` is too short.
    if (IsMark(line[i]) && !clusters.empty())
      clusters.back().end = i + 1;
    else
      clusters.push_back({i, i + 1, i < levels.size() ? levels[i] : uint8_t(1)});
  }
  // Reverse the left-to-right runs, then the whole line.
  for (size_t i = 0; i < clusters.size();) {
    size_t end = i;
    while (end < clusters.size() && clusters[end].level >= 2) ++end;
    std::reverse(clusters.begin() + long(i), clusters.begin() + long(end));
    i = end == i ? i + 1 : end;
  }
  // With Arabic letters A and B, logical "AB 12" first becomes "AB 21" and then "12 BA": the
  // number is reversed twice and reads normally, while the letters are reversed once.
  std::reverse(clusters.begin(), clusters.end());
  std::u32string out;
  out.reserve(line.size());
  for (const Cluster& c : clusters)
    for (size_t j = c.begin; j < c.end; ++j) out += c.level % 2 ? Mirrored(line[j]) : line[j];
  return out;
}

std::u32string ForWholeLineRightToLeft(std::u32string_view line) {
  const std::vector<uint8_t> levels = RightToLeftLevels(line);
  std::u32string out(line);
  // For "AB 12" with Arabic A and B this gives "AB 21", which the engine's own reversal turns into
  // "12 BA". Brackets are not mirrored here, unlike in VisualOrder.
  for (size_t i = 0; i < out.size();) {
    size_t end = i;
    while (end < out.size() && levels[end] >= 2) ++end;
    std::reverse(out.begin() + long(i), out.begin() + long(end));
    i = end == i ? i + 1 : end;
  }
  return out;
}

std::u32string EachLine(std::u32string_view text, std::u32string (*fn)(std::u32string_view line)) {
  std::u32string out;
  out.reserve(text.size());
  // The loop ends after the piece that has no '\n' behind it, so the number of line breaks is
  // preserved. Empty text still calls `fn` once, and a final '\n' leads to one last call with an
  // empty line.
  while (true) {
    const size_t nl = text.find(U'\n');
    out += fn(text.substr(0, nl));
    if (nl == std::u32string_view::npos) break;
    out += U'\n';
    text.remove_prefix(nl + 1);
  }
  return out;
}

std::string ForWholeLineRightToLeft(std::string_view utf8) {
  const std::u32string all = DecodeUtf8(utf8);
  return EncodeUtf8(
      EachLine(all, [](std::u32string_view l) { return ForWholeLineRightToLeft(l); }));
}

}  // namespace dk::text
