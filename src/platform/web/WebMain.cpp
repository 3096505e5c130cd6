// The web build's program: under node (no page) it takes the desktop
// program's command line and runs headless (the bot, the monkey, plain
// frames) on the packed content; in a browser it plays on the page.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/web/WebPage.hpp"

namespace {

// clang-format off
EM_JS(int, dk_in_browser, (),
      { return (typeof window !== 'undefined' && typeof document !== 'undefined') ? 1 : 0; });
// clang-format on

int RunCommandLine(int argc, char** argv) {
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
  if (!opts->contentGiven) opts->contentDir = dk::web::kContentDir;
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
    if (!opts->screenshotDir.empty())
      std::fprintf(stderr, "dessert-kitchen: no screenshots without a page (WebGL)\n");
    if (!opts->autoplay.empty()) return dk::RunAutoplay(*opts);
    if (opts->monkeyFrames > 0) return dk::RunMonkey(*opts);
    return dk::RunHeadless(*opts);
  } catch (const dk::ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!dk_in_browser()) return RunCommandLine(argc, argv);
  dk::web::RunPage();
  // The page goes on (frames, the bot's screenshots still to be read).
  emscripten_exit_with_live_runtime();
}
