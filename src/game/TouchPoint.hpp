// TouchPoint: the world point under the current touch, as the touch scripts
// take it (the main camera's conversion at a given depth).
#pragma once

#include <optional>

#include "platform/math/Vec.hpp"

namespace dk {
class Input;
}

namespace dk::game {

// The main camera's world point of `input`'s pointer at `depth`; empty (after
// a warning) when the scene has no camera.
std::optional<dk::Vec3> TouchWorldPoint(const dk::Input& input, float depth);

}  // namespace dk::game
