// The web build's program: under node (no page) it takes the desktop
// program's command line and runs headless (the bot, the monkey, plain
// frames) on the packed content; in a browser it plays on the page.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/web/WebPage.hpp"

namespace {

// clang-format off
EM_JS(int, dk_in_browser, (),
      { return (typeof window !== 'undefined' && typeof document !== 'undefined') ? 1 : 0; });
// clang-format on

int RunCommandLine(int argc, char** argv) {
  dk::AppOptions options;
  if (auto done = dk::PrepareRun({argv + 1, argv + argc}, dk::web::kContentDir, options))
    return *done;
  try {
    if (!options.screenshotDir.empty())
      std::fprintf(stderr, "dessert-kitchen: no screenshots without a page (WebGL)\n");
    if (!options.autoplay.empty()) return dk::RunAutoplay(options);
    if (options.monkeyFrames > 0) return dk::RunMonkey(options);
    return dk::RunHeadless(options);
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
