// FrameDamage: where two recorded frames differ, so that a window redraws
// only those pixels (and nothing at all when a frame repeats the last one).
#pragma once

#include <vector>

#include "platform/gl/Batcher.hpp"

namespace dk::gl {

// The rectangles of target pixels (bottom-left origin) that `now` draws
// differently from `before`: none when every command repeats, the whole
// target when the frames differ in shape (target, camera, clear colour,
// atlas pixels, or the list of commands and their states). A command that
// moved or changed counts with its old and its new bounds. At most a few
// rectangles: more are merged into one.
std::vector<ScissorRect> FrameDamage(const FrameRecord& before, const FrameRecord& now);

}  // namespace dk::gl
