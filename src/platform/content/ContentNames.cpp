/*
 * Checks a content name one '/'-separated segment at a time, refusing it at the first bad one.
 */
#include "platform/content/ContentNames.hpp"

namespace dk {

bool IsContentName(std::string_view name) {
  if (name.empty() || name.size() > kMaxContentNameLength) return false;
  size_t start = 0;
  // `<=` catches a trailing slash: for "a/" start reaches 2, the size, and the empty last segment
  // is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view seg = name.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (unsigned char c : seg)
      if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace dk
