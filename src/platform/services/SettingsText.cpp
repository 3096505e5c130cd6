#include "platform/services/SettingsText.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace dk {

namespace {

constexpr size_t kNone = std::string::npos;

// The length of the well-formed UTF-8 sequence at s[i]; 0 when there is none.
size_t Utf8Length(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  auto c1 = static_cast<unsigned char>(s[i + 1]);
  if (c1 < lo || c1 > hi) return 0;
  for (size_t k = 2; k < n; ++k) {
    auto ck = static_cast<unsigned char>(s[i + k]);
    if (ck < 0x80 || ck > 0xBF) return 0;
  }
  return n;
}

// The four hex digits at s[i] as a number; -1 when they are not.
long Hex4(std::string_view s, size_t i) {
  if (i + 4 > s.size()) return -1;
  long v = 0;
  for (size_t k = i; k < i + 4; ++k) {
    char c = s[k];
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// The string starting with the quote at s[start]: `end` is set one past its
// closing quote (kNone when it has none); true when a JSON parser takes it.
bool ScanString(std::string_view s, size_t start, size_t& end) {
  bool ok = true;
  size_t i = start + 1;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c == '"') {
      end = i + 1;
      return ok;
    }
    if (c == '\\') {
      if (i + 1 >= s.size()) break;
      char e = s[i + 1];
      i += 2;
      if (e != 'u') {
        ok = ok && e != 0 && std::strchr("\"\\/bfnrt", e);
        continue;
      }
      long u = Hex4(s, i);
      if (u < 0) {
        ok = false;
        continue;
      }
      i += 4;
      if (u >= 0xDC00 && u <= 0xDFFF) ok = false;  // the second half of a pair, alone
      if (u >= 0xD800 && u <= 0xDBFF) {            // the first half: the second must follow
        long low = i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u' ? Hex4(s, i + 2) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF)
          i += 6;
        else
          ok = false;
      }
      continue;
    }
    size_t n = c < 0x20 ? 0 : Utf8Length(s, i);
    if (n == 0) ok = false;
    i += n ? n : 1;
  }
  end = kNone;
  return ok;
}

// `replacement` for a token of `length` bytes, padded so that the byte
// positions after it (in a parser's message) stay where they were.
void Put(std::string& out, const std::string& replacement, size_t length) {
  out += replacement;
  if (replacement.size() < length) out.append(length - replacement.size(), ' ');
}

}  // namespace

void MendSettingsText(std::string& text) {
  std::string out;
  out.reserve(text.size());
  int names = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"') {
      size_t end = kNone;
      bool ok = ScanString(text, i, end);
      if (end == kNone) break;  // unclosed: the parser says where
      if (ok) {
        out.append(text, i, end - i);
      } else {
        size_t next = text.find_first_not_of(" \t\r\n", end);
        bool isName = next != kNone && text[next] == ':';
        // Names stay apart from each other, so that each is dropped on its own.
        Put(out, isName ? "\"\\u0000" + std::to_string(++names) + "\"" : "null", end - i);
      }
      i = end;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = text.find_first_not_of("0123456789+-.eE", i);
      if (end == kNone) end = text.size();
      std::string number = text.substr(i, end - i);
      char* stop = nullptr;
      double v = std::strtod(number.c_str(), &stop);
      // Too large for any number type (1e400); other bad numbers are the parser's to report.
      bool overflows = stop == number.c_str() + number.size() && std::isinf(v);
      Put(out, overflows ? "null" : number, number.size());
      i = end;
      continue;
    }
    out += c;
    ++i;
  }
  out.append(text, i, kNone);
  text = std::move(out);
}

bool IsMendedName(std::string_view name) {
  return !name.empty() && name[0] == '\0';
}

}  // namespace dk
