// dessert-kitchen: the command line, then the desktop or the headless host.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Presenter.hpp"
#ifdef DK_HAVE_SDL
#include "platform/sdl/Desktop.hpp"
#endif

namespace {
// Where this program lives, so that it finds its content from any folder.
std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.string();
  std::string a = argv0 ? argv0 : "";
  if (a.find('/') == std::string::npos) return {};
  return std::filesystem::absolute(a, ec).string();
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = dk::ParseCommandLine(args, error);
  if (!opts) {
    std::fprintf(stderr, "dessert-kitchen: %s\n%s", error.c_str(), dk::UsageText());
    return 2;
  }
  if (opts->help) {
    std::printf("%s", dk::UsageText());
    return 0;
  }
  if (!opts->contentGiven) opts->contentDir = dk::DefaultContentDir(ExecutablePath(argv[0]));
  try {
    if (opts->listScenes) {
      auto order = dk::ContentStore(opts->contentDir).LoadBuildOrder();
      for (size_t i = 0; i < order.size(); ++i) std::printf("%zu %s\n", i, order[i].c_str());
      return 0;
    }
    if (!dk::ResolveSceneOption(*opts, dk::ContentStore(opts->contentDir), error)) {
      std::fprintf(stderr, "dessert-kitchen: %s\n", error.c_str());
      return 2;
    }
#ifdef DK_HAVE_SDL
    // Screenshots need the renderer, even for the bot on the offscreen driver.
    // A windowed run draws its own (F12), so it needs no second context.
    bool windowed = !opts->headless && opts->autoplay.empty() && opts->monkeyFrames <= 0;
    std::unique_ptr<dk::Presenter> presenter;
    if (!opts->screenshotDir.empty() && !windowed) {
      presenter = dk::sdl::MakeOffscreenPresenter(*opts);
      dk::SetPresenter(presenter.get());
    }
#endif
    if (!opts->autoplay.empty()) return dk::RunAutoplay(*opts);
    if (opts->monkeyFrames > 0) return dk::RunMonkey(*opts);
#ifdef DK_HAVE_SDL
    if (!opts->headless) return dk::RunDesktop(*opts);
#endif
    return dk::RunHeadless(*opts);
  } catch (const dk::ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    return 2;
  }
}
