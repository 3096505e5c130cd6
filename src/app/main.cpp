// dessert-kitchen: the command line, then the desktop or the headless host.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopLink.hpp"
#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Presenter.hpp"

#if defined(DK_HAVE_SDL) || defined(DK_DESKTOP_MODULE)
#define DK_HAS_DESKTOP 1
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
  const std::string self = ExecutablePath(argv[0]);
  dk::AppOptions options;
  if (auto done = dk::PrepareRun({argv + 1, argv + argc}, dk::DefaultContentDir(self), options))
    return *done;
  try {
#ifdef DK_HAS_DESKTOP
    // Screenshots need the renderer, even for the bot on the offscreen driver.
    // A windowed run draws its own (F12), so it needs no second context.
    // Either way the desktop backend is loaded only now, when it is needed.
    bool windowed = !options.headless && options.autoplay.empty() && options.monkeyFrames <= 0;
    std::unique_ptr<dk::Presenter> presenter;
    if (!options.screenshotDir.empty() && !windowed) {
      std::string why;
      if (const dk::DesktopEntry* desktop = dk::app::FindDesktop(self, why))
        presenter = desktop->offscreenPresenter(options);
      else
        std::fprintf(stderr, "dessert-kitchen: screenshots are off: %s\n", why.c_str());
      dk::SetPresenter(presenter.get());
    }
#endif
    if (!options.autoplay.empty()) return dk::RunAutoplay(options);
    if (options.monkeyFrames > 0) return dk::RunMonkey(options);
#ifdef DK_HAS_DESKTOP
    if (!options.headless) {
      std::string why;
      if (const dk::DesktopEntry* desktop = dk::app::FindDesktop(self, why))
        return desktop->runDesktop(options);
      std::fprintf(stderr, "dessert-kitchen: no window (%s); playing headless\n", why.c_str());
    }
#endif
    return dk::RunHeadless(options);
  } catch (const dk::ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    return 2;
  }
}
