#ifdef DK_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/host/Presenter.hpp"
#include "platform/sdl/Desktop.hpp"
#include "support/RunCommand.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(Desktop, PlaysFramesInAWindowOnTheOffscreenDriverAndCleansUp) {
  // The same path as a child's window, minus the screen and the speakers.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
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

// A plain headless run with --screenshot keeps its last frame; with no way to
// draw it says so and still runs.
TEST(Desktop, HeadlessScreenshotIsTheLastFrameOrAWarning) {
  auto dir = std::filesystem::temp_directory_path() / ("dk-shot-" + std::to_string(getpid()));
  auto run = [&](const std::string& driver, std::string& out) {
    test::CommandRun r = test::RunCommand("SDL_VIDEODRIVER=" + driver + " " + test::BuiltProgram() +
                                          " --headless --scene 1 --frames 3 --settings " +
                                          (dir / "s.json").string() + " --screenshot " +
                                          (dir / "shots").string() + " 2>&1");
    out += r.out;
    return r.exit;
  };
  std::string out;
  EXPECT_EQ(run("offscreen", out), 0) << out;
  SDL_Surface* png = IMG_Load((dir / "shots" / "SelectionScreen.png").c_str());
  ASSERT_NE(png, nullptr) << out;
  EXPECT_EQ(png->w, 600);
  EXPECT_EQ(png->h, 900);
  SDL_FreeSurface(png);
  out.clear();
  std::filesystem::remove_all(dir / "shots");
  EXPECT_EQ(run("nosuchdriver", out), 0) << out;
  EXPECT_NE(out.find("no renderer could be made, so --screenshot wrote no picture"),
            std::string::npos)
      << out;
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "SelectionScreen.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
