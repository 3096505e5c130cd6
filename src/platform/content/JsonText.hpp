// Reading content JSON safely: files by the rule of ContentFile.hpp, no value nested so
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
// The bytes of the content file at `path` (ReadContentBytes, at most
// kMaxContentFileBytes). Throws ContentError without the file name.
std::string ReadContentFile(const std::string& path);

}  // namespace dk
