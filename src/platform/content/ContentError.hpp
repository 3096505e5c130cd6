// ContentError: a scene or content file that cannot be loaded. The message
// names the file and the object path: "scenes/X.json: Canvas/Button: ...".
// It is always one line of bounded length, whatever the content held.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dk {

// Content text quoted in a message keeps at most this many bytes.
inline constexpr size_t kShownTextCap = 120;
// A whole error message keeps at most this many bytes.
inline constexpr size_t kContentErrorCap = 400;

class ContentError : public std::runtime_error {
 public:
  // Control characters are escaped and the text capped at kContentErrorCap.
  explicit ContentError(std::string_view message);
};

// Content text for a one-line message: control characters escaped (\n, \xNN),
// cut after `cap` bytes (at a character boundary) with "..." appended.
std::string ShownText(std::string_view text, size_t cap = kShownTextCap);
// ShownText in double quotes, with quotes and backslashes inside escaped.
std::string Quoted(std::string_view text, size_t cap = kShownTextCap);

}  // namespace dk
