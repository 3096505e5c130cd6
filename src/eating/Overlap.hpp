// Overlap: the rubbing and growing checks ask, each frame, whether the tool's
// box meets the target's. Either object may carry a 3D box or a flat 2D box
// (which meets at any depth); a switched-off or dying box meets nothing.
#pragma once

#include "platform/object/ObjectRef.hpp"

namespace dk::game {

bool BoxesMeet(dk::ObjectRef a, dk::ObjectRef b);

}  // namespace dk::game
