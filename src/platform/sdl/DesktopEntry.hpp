// DesktopEntry: the desktop backend's front doors, as the program finds them.
// The backend is linked in (tests, the bot demo) or built as a module (beside
// the game in a build tree, in lib/dessert-kitchen/ of an install) that is
// loaded only when a window or a screenshot needs it, so a headless run never
// loads SDL, GL and what they pull in.
#pragma once

#include <memory>

#include "platform/host/CommandLine.hpp"
#include "platform/host/Presenter.hpp"

namespace dk {

struct DesktopEntry {
  // Plays in a window (see RunDesktop); returns the exit code.
  int (*runDesktop)(const AppOptions& options);
  // An offscreen presenter for screenshots, or nullptr with the reason on stderr.
  std::unique_ptr<Presenter> (*offscreenPresenter)(const AppOptions& options);
};

}  // namespace dk

// Exported by the backend under a plain name so that the module can be looked up.
extern "C" const dk::DesktopEntry* dk_desktop_entry();
