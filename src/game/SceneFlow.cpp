/*
 * Leaves a scene either directly or after a click sound and a pause; the home and replay routines
 * share GoToDestination and differ only in the code.
 */
#include "game/SceneFlow.hpp"

#include <cassert>

#include "game/Links.hpp"
#include "game/NextDestination.hpp"
#include "platform/host/Host.hpp"

namespace dk::game {

namespace {
constexpr float kClickPause = 0.5f;  // lets the click be heard before the scene goes

void Click(const ClickAction& click) {
  // With NDEBUG the check is gone, and calling an empty function throws std::bad_function_call.
  assert(click && "the caller gives the click sound");
  click();
}
}  // namespace

void AdvanceByBuildOrder() {
  LoadScene(ActiveSceneBuildIndex() + 1);
}

void GoToDestination(int code) {
  // Stored before the load, so the loading screen finds it.
  NextDestination::code = code;
  LoadScene("LoadingScene");
}

dk::Routine HomeRoutine(ClickAction click) {
  Click(click);
  co_await dk::Wait(kClickPause);
  GoToDestination(0);
}

dk::Routine ReplayRoutine(ClickAction click) {
  Click(click);
  co_await dk::Wait(kClickPause);
  GoToDestination(1);
}

dk::Routine RateRoutine(ClickAction click) {
  Click(click);
  co_await dk::Wait(kClickPause);
  OpenStorePage();
}

}  // namespace dk::game
