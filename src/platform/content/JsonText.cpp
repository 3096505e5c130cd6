/*
 * Guards the JSON parser with a cheap scan of the raw text that uses a counter instead of
 * recursion. The scan judges depth alone; malformed text is left for the parser to report.
 */
#include "platform/content/JsonText.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"

namespace dk {

namespace {

// True when arrays and objects nest at most `limit` deep (strings skipped).
bool NestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so the \" in "a\"[" does not end the string and its bracket
      // is not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With limit 2, "[[[" fails at the third bracket, when depth becomes 3.
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

nlohmann::json ParseContentJson(std::string_view text) {
  if (!NestingWithin(text, kMaxJsonNesting))
    throw ContentError("values nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(std::string("not valid JSON: ") + e.what());
  }
}

std::string ReadContentFile(const std::string& path) {
  return ReadContentBytes(path, kMaxContentFileBytes);
}

}  // namespace dk
