// EatAgain: makes the end screen's dessert whole again. Every end-screen
// script's `EatAgain` handler calls this.
#pragma once

namespace dk::game {

// Particles, a click, then every bite and crumb under "ToppingParentEat" goes
// (at the end of this frame). Bites under "ContainerB" stay.
void EatAgain();

}  // namespace dk::game
