// Names from content that become file paths under the content folder
// (scenes, prefabs, sprites, audio files, animation controllers). One rule
// for all of them keeps every such path inside its folder.
#pragma once

#include <string_view>

namespace dk {

// Longest name accepted (file systems allow 255 bytes per segment).
inline constexpr size_t kMaxContentNameLength = 255;

// True for a relative name of '/'-separated segments: no empty, "." or ".."
// segment, no leading '/', no backslash, colon or control character, at
// most kMaxContentNameLength bytes. "kitchen/bowl" and "2.CaptainCreaming 1"
// pass; "../x", "/etc/x", "a//b" and "C:x" do not.
bool IsContentName(std::string_view name);

}  // namespace dk
