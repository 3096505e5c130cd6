// The fill shared by the two hold-to-fill triggers (CollidePipe, PipingBegCol):
// while the bag rests on a target, its cream sprite grows more opaque by one
// fixed step per physics step, so the fill speed follows the physics rate.
#pragma once

#include <string>

#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// Alpha added per physics step: about 100 steps from clear to full.
constexpr float kFillStep = 0.01f;

// One physics step of filling `layer`: shows `sprite` (when given) in white
// and raises its alpha by kFillStep. Returns true, changing nothing more,
// when the layer was already full.
bool FillStep(dk::ObjectRef layer, const std::string* sprite);

// The audio source of a random child 0..5 of "Sounds" plays.
void PlayRandomSound();

}  // namespace dk::game
