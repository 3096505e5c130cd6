// One-line, bounded renderings of content text for error messages.
#include "platform/content/ContentError.hpp"

#include <cstdio>

namespace dk {

namespace {

// `cap` counts bytes of `text` before escaping, so the output can be longer: one 0x01 byte becomes
// the four characters \x01.
void Escape(std::string& out, std::string_view text, size_t cap, bool quotes) {
  size_t n = text.size();
  bool cut = n > cap;
  if (cut) {
    // If byte 4 is the second half of a two-byte character and cap is 4, n backs up to 3 and the
    // whole character is dropped.
    n = cap;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, because UTF-8 bytes above 0x7f could be negative as plain char and pass for
    // control characters.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else if (quotes && (c == '"' || c == '\\')) {
      out += '\\';
      out += char(c);
    } else {
      out += char(c);
    }
  }
  if (cut) out += "...";
}

}  // namespace

ContentError::ContentError(std::string_view message)
    : std::runtime_error(ShownText(message, kContentErrorCap)) {}

std::string ShownText(std::string_view text, size_t cap) {
  std::string out;
  // Quotes and backslashes stay as they are, so text already escaped by Quoted is not escaped
  // twice.
  Escape(out, text, cap, false);
  return out;
}

std::string Quoted(std::string_view text, size_t cap) {
  std::string out = "\"";
  Escape(out, text, cap, true);
  out += '"';
  return out;
}

}  // namespace dk
