// Finds the desktop backend for main: linked in, or the module beside the
// program (a build tree) or in its install's lib folder, loaded on first use.
#pragma once

#include <string>

#include "platform/sdl/DesktopEntry.hpp"

namespace dk::app {

// The backend, or nullptr with the reason in `why` (built without it, or
// the module cannot be loaded). `exePath` is this program's path.
const DesktopEntry* FindDesktop(const std::string& exePath, std::string& why);

}  // namespace dk::app
