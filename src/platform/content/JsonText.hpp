// Reading content JSON safely: only regular files, and no value nested so
// deep that walking or printing it (both recursive) could exhaust the stack.
// Private to the content loaders (scenes, prefabs, animation, audio manifest).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace dk {

// Deepest nesting of JSON arrays and objects accepted in a content file.
inline constexpr int kMaxJsonNesting = 512;

// Parses content JSON. Throws ContentError ("not valid JSON: ...", "values
// nested deeper than 512 levels") without a file name; callers add theirs.
nlohmann::json ParseContentJson(std::string_view text);
// The bytes of the regular file at `path`. Throws ContentError("cannot open
// file") for anything else (missing, a folder, a FIFO that would block).
std::string ReadContentFile(const std::string& path);

}  // namespace dk
