/*
 * Runs the desktop entry point on a fixture scene with a frame count of 20, using SDL's offscreen
 * video and dummy audio drivers, then checks the exit code and that no presenter stays registered.
 */
#ifdef DK_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/host/Presenter.hpp"
#include "platform/sdl/Desktop.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(Desktop, PlaysFramesInAWindowOnTheOffscreenDriverAndCleansUp) {
  // The same path as a child's window, minus the screen and the speakers.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The process id in the name keeps test processes running at the same time out of each other's
  // settings folder.
  auto dir = std::filesystem::temp_directory_path() / ("dk-desktop-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  AppOptions o;
  o.contentDir = Fixture("render");
  o.scene = "Showcase";
  o.frames = 20;
  o.settingsPath = (dir / "settings.json").string();
  int code = RunDesktop(o);
  unsetenv("SDL_VIDEODRIVER");
  std::filesystem::remove_all(dir);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(GetPresenter(), nullptr) << "the window's presenter is gone with the window";
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
