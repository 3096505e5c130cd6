// Bites: the copy that every bite maker places, shared by FinalScene and
// EatRect1.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// A copy of `source` at world `at`, with no rotation, under `parent`. Empty
// (after the missing-object log) when the source is missing.
dk::ObjectRef PlaceBite(dk::ObjectRef source, dk::Vec3 at, dk::ObjectRef parent);

}  // namespace dk::game
