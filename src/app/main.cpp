// dessert-kitchen: the command line, then the desktop or the headless host.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopLink.hpp"
#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/text/Language.hpp"

#if defined(DK_HAVE_SDL) || defined(DK_DESKTOP_MODULE)
// One name for both ways of having a desktop backend, linked in or loaded as a module, so the code
// below need not tell them apart.
#define DK_HAS_DESKTOP 1
#endif

namespace {
// Where this program lives, so that it finds its content from any folder.
std::string ExecutablePath(const char* argv0) {
  // The error_code overload reports failure without throwing, so a system without /proc goes on to
  // the argv[0] fallback.
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.string();
  std::string a = argv0 ? argv0 : "";
  // A name without a slash was found through the search path, so making it absolute would wrongly
  // place it in the working folder. The empty result tells callers that the path is unknown.
  if (a.find('/') == std::string::npos) return {};
  return std::filesystem::absolute(a, ec).string();
}
}  // namespace

// Handles the options that only print and the checks that can fail before choosing how to run. Bad
// options, an unknown language, an unresolved scene and bad content all return 2; otherwise the
// chosen runner's result is the exit code.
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
  const std::string self = ExecutablePath(argv[0]);
  // A content folder given on the command line wins; the default is worked out from the program's
  // own path.
  if (!opts->contentGiven) opts->contentDir = dk::DefaultContentDir(self);
  try {
    if (opts->listScenes) {
      auto order = dk::ContentStore(opts->contentDir).LoadBuildOrder();
      for (size_t i = 0; i < order.size(); ++i) std::printf("%zu %s\n", i, order[i].c_str());
      return 0;
    }
    // Language files are loaded here only to list them or to check --lang, so a plain run skips
    // this step.
    if (opts->listLanguages || !opts->lang.empty()) {
      dk::Language lang;
      lang.Load(opts->contentDir);
      if (opts->listLanguages) {
        for (const auto& code : lang.Codes()) {
          const std::string* name = lang.Find(code, "language.name");
          // A language without a "language.name" entry is listed with its code in place of the
          // name.
          std::printf("%s %s\n", code.c_str(), name ? name->c_str() : code.c_str());
        }
        return 0;
      }
      if (!lang.Ships(opts->lang)) {
        std::string codes;
        for (const auto& code : lang.Codes()) codes += " " + code;
        std::fprintf(stderr, "dessert-kitchen: --lang: no language \"%s\"; shipped:%s\n",
                     opts->lang.c_str(), codes.c_str());
        return 2;
      }
    }
    if (!dk::ResolveSceneOption(*opts, dk::ContentStore(opts->contentDir), error)) {
      std::fprintf(stderr, "dessert-kitchen: %s\n", error.c_str());
      return 2;
    }
#ifdef DK_HAS_DESKTOP
    // Screenshots need the renderer, even for the bot on the offscreen driver.
    // A windowed run draws its own (F12), so it needs no second context.
    // Either way the desktop backend is loaded only now, when it is needed.
    bool windowed = !opts->headless && opts->autoplay.empty() && opts->monkeyFrames <= 0;
    // Owned here, outside the if, because SetPresenter takes a bare pointer: the object has to
    // outlive the autoplay, monkey or headless run started below.
    std::unique_ptr<dk::Presenter> presenter;
    if (!opts->screenshotDir.empty() && !windowed) {
      std::string why;
      if (const dk::DesktopEntry* desktop = dk::app::FindDesktop(self, why))
        presenter = desktop->offscreenPresenter(*opts);
      else
        std::fprintf(stderr, "dessert-kitchen: screenshots are off: %s\n", why.c_str());
      // When no backend was found this passes null, and the run goes on without screenshots.
      dk::SetPresenter(presenter.get());
    }
#endif
    // Autoplay is tested first, so it wins if monkey frames are given too. Both return before a
    // window is considered, which matches the windowed test above.
    if (!opts->autoplay.empty()) return dk::RunAutoplay(*opts);
    if (opts->monkeyFrames > 0) return dk::RunMonkey(*opts);
#ifdef DK_HAS_DESKTOP
    if (!opts->headless) {
      std::string why;
      // A missing backend is not fatal: the reason is printed and control drops to the headless
      // run at the end.
      if (const dk::DesktopEntry* desktop = dk::app::FindDesktop(self, why))
        return desktop->runDesktop(*opts);
      std::fprintf(stderr, "dessert-kitchen: no window (%s); playing headless\n", why.c_str());
    }
#endif
    return dk::RunHeadless(*opts);
  } catch (const dk::ContentError& e) {
    // The try covers listing, checks and the run itself, so a ContentError from any of them ends
    // here with its message. Other exception types are not caught.
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    return 2;
  }
}
