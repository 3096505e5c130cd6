// The backend's entry table (DesktopEntry.hpp), the one symbol the game
// looks up when it loads the desktop module.
#include "platform/sdl/DesktopEntry.hpp"

#include "platform/sdl/Desktop.hpp"

extern "C" const dk::DesktopEntry* dk_desktop_entry() {
  static const dk::DesktopEntry entry{&dk::RunDesktop, &dk::sdl::MakeOffscreenPresenter};
  return &entry;
}
