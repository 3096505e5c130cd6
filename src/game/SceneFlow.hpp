// The two ways to leave a scene (advance by build order, go to a destination
// code through the loading screen) and the home, replay and rate routines
// that end every dessert chain.
#pragma once

#include <functional>

#include "platform/routine/Routine.hpp"

namespace dk::game {

// Loads the scene whose build index follows the active one.
void AdvanceByBuildOrder();
// Stores `code` as the destination (LoadingScene.SceneNumber) and loads
// "LoadingScene".
void GoToDestination(int code);

// The end-of-chain buttons: click, wait 0.5 s, then home (destination 0),
// replay (destination 1) or the store page of this application. `click`
// plays the caller's click sound (most pass the feedback click); it must be set.
using ClickAction = std::function<void()>;
dk::Routine HomeRoutine(ClickAction click);
dk::Routine ReplayRoutine(ClickAction click);
dk::Routine RateRoutine(ClickAction click);

}  // namespace dk::game
