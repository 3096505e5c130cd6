#ifdef DK_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gl/GlApi.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/sdl/Desktop.hpp"
#include "platform/sdl/SdlPresenter.hpp"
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

// A kitchen opened straight from the command line stands still until the
// child touches it, so the window shows only its first frames: they must
// hold the kitchen, not an empty black area.
TEST(Desktop, AKitchenStartedByNameShowsInTheWindowAtOnce) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto p = sdl::SdlPresenter::Create(sdl::SdlPresenter::Mode::Window, error);
  if (!p) {
    unsetenv("SDL_VIDEODRIVER");
    GTEST_SKIP() << "no GL ES window: " << error;
  }
  AppOptions o;
  o.contentDir = std::string(DK_SOURCE_DIR) + "/content";
  o.scene = "3.BFCreamMixing";
  auto host = MakeHost(o, false);
  p->Attach(*host);
  host->LoadSceneNow(o.scene);
  for (int frame = 0; frame < 3; ++frame) host->Frame(1.0f / 60);
  EXPECT_GE(p->framesShown(), 1);
  int dw = 0, dh = 0;
  p->window().DrawableSize(dw, dh);
  p->window().MakeCurrent();
  gl::Image shown;
  shown.w = dw;
  shown.h = dh;
  shown.rgba.resize(size_t(dw) * size_t(dh) * 4);
  gl::gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::gl.ReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, shown.rgba.data());
  size_t lit = 0;
  for (size_t i = 0; i + 3 < shown.rgba.size(); i += 4)
    lit += shown.rgba[i] + shown.rgba[i + 1] + shown.rgba[i + 2] > 60;
  EXPECT_GT(lit, shown.rgba.size() / 4 / 2) << "of " << dw << " x " << dh << " pixels";
  host.reset();
  p.reset();
  unsetenv("SDL_VIDEODRIVER");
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
