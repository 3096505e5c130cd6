// The desktop front end: the game in a window with sound, mouse and touch,
// and the offscreen presenter that draws screenshots without a display.
#pragma once

#include <memory>

#include "platform/host/CommandLine.hpp"
#include "platform/host/Presenter.hpp"

namespace dk {

// Plays the game in a window until it is closed or the game quits (or for
// --frames frames). Without a usable display it says so and runs headless.
// Returns the exit code.
int RunDesktop(const AppOptions& options);

namespace sdl {
// A presenter that draws offscreen (no display needed) for --screenshot, or
// nullptr (with the reason on stderr) when no GL ES driver can start.
std::unique_ptr<Presenter> MakeOffscreenPresenter(const AppOptions& options);
}  // namespace sdl

}  // namespace dk
