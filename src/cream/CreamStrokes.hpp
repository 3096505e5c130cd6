// CreamStrokes: where the piped strokes of a bag meet its guide. The bag
// starts piping only once its tip is on the guide, and when a pass closes the
// strokes that wandered off it fade out instead of staying across the cake.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// How long a stroke off the guide takes to fade once its pass closes.
inline constexpr float kStrokeFade = 0.35f;

// True when `p` lies on one of the boxes of `guide` (its children's 2D boxes,
// active or not), grown by `margin` on every side.
bool OnGuide(dk::Vec3 p, dk::ObjectRef guide, float margin);

// Settles the strokes under `lines` (LineRenderer children) as the pass over
// `guide` closes: a stroke with fewer than half its points on the guide fades
// over kStrokeFade and is removed; the others are removed at once when `wipe`,
// else they stay. Without a guide every stroke counts as on it.
void SettleStrokes(dk::ObjectRef lines, dk::ObjectRef guide, bool wipe);

}  // namespace dk::game
