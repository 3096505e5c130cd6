// Reading one content file safely, the rule every loader shares: only a
// regular file (a folder, a FIFO or a device is refused without blocking on
// it), and no more than a cap of bytes, so a stray huge file costs nothing.
#pragma once

#include <cstddef>
#include <string>

namespace dk {

// The most a content JSON file (scene, prefab, build order, animation, audio
// manifest) may hold; the largest shipped one is about 40 KB.
inline constexpr size_t kMaxContentFileBytes = size_t(16) << 20;

// The bytes of the regular file at `path`, at most `maxBytes` of them.
// Throws ContentError without the file name (callers add theirs):
// "cannot open file" (missing, no permission), "is a folder, not a file",
// "is not a regular file", "is larger than N KB".
std::string ReadContentBytes(const std::string& path, size_t maxBytes);

// Whether `path` names something at all (a file, a folder, a FIFO...), so a
// caller can tell "absent" from "refused".
bool ContentPathExists(const std::string& path);

}  // namespace dk
