/*
 * Turns the program's arguments into AppOptions that are ready to run, or into an exit code.
 * PrepareRun drives it: ParseCommandLine checks the form of the options without touching content,
 * then the list options are answered, and ResolveSceneOption checks the scene against the content
 * folder. Errors travel as text in `error` until PrepareRun prints them, while bad content arrives
 * as a ContentError that it catches. The two folder helpers stand apart and choose defaults for
 * the album and the content.
 */
#include "platform/host/CommandLine.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "platform/base/ParseNumber.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/services/Album.hpp"
#include "platform/text/Language.hpp"

namespace dk {

namespace fs = std::filesystem;

// The limits and defaults in this text are typed by hand: keep them in step with kMinFrameStep,
// kDefaultHeadlessFrames and the checks in ParseCommandLine.
const char* UsageText() {
  return "usage: dessert-kitchen [options]\n"
         "  --headless            no window, no sound: fixed steps as fast as it goes\n"
         "  --scene NAME|INDEX    start in this scene (a name or a build index of\n"
         "                        --list-scenes; default: index 0)\n"
         "  --frames N            play N frames, then stop; -1: until the game quits\n"
         "                        (default: a window until closed, headless 600)\n"
         "  --dt SECONDS          the headless step, 0.001 to 1 (default 1/60)\n"
         "  --autoplay LINE|all   the bot plays the walkthroughs of a line\n"
         "  --monkey FRAMES       random touches for FRAMES frames on each scene\n"
         "    [--seed S] [--scene NAME|INDEX|all]\n"
         "  --screenshot DIR      PNGs of the bot's checkpoints, or of the last\n"
         "                        headless frame\n"
         "  --settings FILE       settings file (default: the user's config folder)\n"
         "  --album DIR           the photo album's folder (default: \"album\" beside\n"
         "                        --settings FILE, else the user's data folder)\n"
         "  --content DIR         another content folder (default: the one beside\n"
         "                        the program, else ./content)\n"
         "  --log                 the debug log on stdout\n"
         "  --list-scenes         the build order, one \"index name\" a line\n"
         "  --lang CODE           play in this language (else the saved choice or\n"
         "                        the system's languages; English when none ships)\n"
         "  --languages           the shipped language codes, one \"code name\" a line\n"
         "  --help                this text\n"
         "exit status: 0 done, 1 a walkthrough or the monkey found a fault,\n"
         "             2 bad usage or bad content\n";
}

// Expects the arguments without the program's name, which would count as an unknown option. Stops
// at the first fault; when an option is repeated, the last one wins.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error) {
  AppOptions o;
  bool sceneGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A missing value must not swallow the next option (--settings --headless).
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      // Two dashes are needed to count as an option, so the -1 of "--frames -1" still passes as a
      // value.
      if (args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs " + what + ", not the option " + ShownText(args[i + 1]);
        return nullptr;
      }
      // An empty value is most often a script's unset variable: never a default.
      if (args[i + 1].empty()) {
        error = a + " needs " + what + ", not an empty value";
        return nullptr;
      }
      // Moves i on to the value, so the main loop does not read it as an option. `a` still refers
      // to the option itself and can be used in later messages.
      return &args[++i];
    };
    auto number = [&](const char* what, auto& out) -> bool {
      const std::string* v = value(what);
      if (!v) return false;
      auto [p, ec] = ParseNumber(v->data(), v->data() + v->size(), out);
      // The whole value must be used up: "60x" stops at the x and is refused rather than read as
      // 60.
      if (ec != std::errc() || p != v->data() + v->size()) {
        error = a + ": " + Quoted(*v) + " is not " + what;
        return false;
      }
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--list-scenes") {
      o.listScenes = true;
    } else if (a == "--languages") {
      o.listLanguages = true;
    } else if (a == "--lang") {
      auto v = value("a language code (see --languages)");
      if (!v) return std::nullopt;
      o.lang = *v;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      auto v = value("a scene name or build index");
      if (!v) return std::nullopt;
      o.scene = *v;
      sceneGiven = true;
    } else if (a == "--frames") {
      // Parsed into a plain int first because o.frames is optional: it stays empty unless the
      // option was given, and that is how a run knows to use its default.
      int n = 0;
      if (!number("a frame count", n)) return std::nullopt;
      // 0 is accepted and plays no frame.
      if (n < -1) {
        error = "--frames must be a frame count, or -1 to run until the game quits";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--dt") {
      if (!number("a number of seconds", o.dt)) return std::nullopt;
      // Written as a negated range so that NaN, for which both comparisons are false, is refused
      // as well.
      if (!(o.dt >= kMinFrameStep && o.dt <= 1)) {
        error = "--dt must be between 0.001 and 1 seconds";
        return std::nullopt;
      }
    } else if (a == "--autoplay") {
      auto v = value("a line name or all");
      if (!v) return std::nullopt;
      o.autoplay = *v;
    } else if (a == "--monkey") {
      if (!number("a frame count", o.monkeyFrames)) return std::nullopt;
    } else if (a == "--seed") {
      if (!number("a seed", o.seed)) return std::nullopt;
    } else if (a == "--screenshot") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.screenshotDir = *v;
    } else if (a == "--settings") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.settingsPath = *v;
    } else if (a == "--album") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.albumDir = *v;
    } else if (a == "--content") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.contentDir = *v;
      // contentDir is never empty by default, so PrepareRun needs this flag to tell a given folder
      // from the preset one.
      o.contentGiven = true;
    } else {
      error = "unknown option " + ShownText(a);
      return std::nullopt;
    }
  }
  // Done after the loop, so --scene may stand before or after --monkey. Without --scene the monkey
  // keeps its default, "all".
  if (o.monkeyFrames > 0 && sceneGiven) o.monkeyScene = o.scene;
  if (o.monkeyFrames < 0) {
    error = "--monkey needs a frame count of at least 0";
    return std::nullopt;
  }
  return o;
}

// With --settings /tmp/run/s.json the album is /tmp/run/album; a bare s.json gives "album" in the
// working directory.
std::string AlbumDirFor(const AppOptions& o) {
  if (!o.albumDir.empty()) return o.albumDir;
  if (!o.settingsPath.empty()) return (fs::path(o.settingsPath).parent_path() / "album").string();
  return DefaultAlbumDir();
}

// For /opt/game/bin/dessert-kitchen it tries /opt/game/share/dessert-kitchen/content, then content
// in /opt/game/bin, /opt/game, /opt and /. The first that holds a build.json wins.
std::string DefaultContentDir(const std::string& executable) {
  // With an error code the file test does not throw: a folder that cannot be read counts as one
  // without content.
  std::error_code ec;
  fs::path dir = fs::path(executable).parent_path();
  // A bare program name has no folder to search from.
  if (dir.empty()) return "content";
  // An install's own content first: a folder named content above an installed
  // program (say /content, or a checkout holding a test install) is not its.
  std::vector<fs::path> candidates{dir.parent_path() / "share" / "dessert-kitchen" / "content"};
  fs::path up = dir;
  // Level 0 is the program's own folder, so four candidates are added. Above the root parent_path
  // stays the same, which merely repeats a candidate.
  for (int level = 0; level <= 3; ++level, up = up.parent_path())
    candidates.push_back(up / "content");
  for (const fs::path& c : candidates)
    if (fs::is_regular_file(c / "build.json", ec)) return c.lexically_normal().string();
  return "content";
}

namespace {

// Starts each scene with a line break, so the list can follow straight after a message's colon.
// Scenes outside the build order are named too, because --scene accepts them by name.
std::string SceneList(const std::vector<std::string>& order, const ContentStore& content) {
  std::string s;
  for (size_t i = 0; i < order.size(); ++i) s += "\n  " + std::to_string(i) + " " + order[i];
  std::string extra;
  for (const std::string& f : content.AllSceneFiles())
    if (std::find(order.begin(), order.end(), f) == order.end())
      extra += (extra.empty() ? "" : ", ") + f;
  if (!extra.empty()) s += "\n  (not in the build order: " + extra + ")";
  return s;
}

// Decides whether --scene is an index or a name. "-1" has a character that is no digit, so it is
// looked up as a name.
bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool ResolveSceneOption(AppOptions& o, const ContentStore& content, std::string& error) {
  // An empty scene stays empty, and MakeHost then starts the first of the build order. "all" is
  // special only with --monkey; otherwise it is looked up as a scene name.
  if (o.scene.empty() || (o.monkeyFrames > 0 && o.scene == "all")) return true;
  std::vector<std::string> order = content.LoadBuildOrder();
  std::string name;
  if (AllDigits(o.scene)) {
    size_t index = 0;
    auto [p, ec] = ParseNumber(o.scene.data(), o.scene.data() + o.scene.size(), index);
    // An index that does not parse or lies past the end leaves the name empty, so both get the
    // same message.
    if (ec == std::errc() && index < order.size()) name = order[index];
    if (name.empty()) {
      error = "--scene " + ShownText(o.scene) +
              ": no scene has that build index; the build order is:" + SceneList(order, content);
      return false;
    }
  } else if (content.SceneExists(o.scene)) {
    name = o.scene;
  } else {
    error = "--scene: there is no scene " + Quoted(o.scene) + " in " + ShownText(content.root()) +
            "; the scenes are:" + SceneList(order, content);
    return false;
  }
  o.scene = name;
  // ParseCommandLine copied the option as typed, perhaps "2"; the monkey needs the name that index
  // stands for.
  if (o.monkeyFrames > 0) o.monkeyScene = name;
  return true;
}

// `out` is written only when nothing is returned. Parse errors come first, then help, the scene
// list, the languages and the scene check, so with several of these options the earliest in that
// order answers.
std::optional<int> PrepareRun(const std::vector<std::string>& args,
                              const std::string& defaultContentDir, AppOptions& out) {
  std::string error;
  auto opts = ParseCommandLine(args, error);
  if (!opts) {
    std::fprintf(stderr, "dessert-kitchen: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  // Answered before any content is read, so help works even where the content folder is missing.
  if (opts->help) {
    std::printf("%s", UsageText());
    return 0;
  }
  if (!opts->contentGiven) opts->contentDir = defaultContentDir;
  try {
    if (opts->listScenes) {
      auto order = ContentStore(opts->contentDir).LoadBuildOrder();
      for (size_t i = 0; i < order.size(); ++i) std::printf("%zu %s\n", i, order[i].c_str());
      return 0;
    }
    // The language table is read here only when an option needs it. --lang must name a shipped
    // language; an unknown code ends the run instead of falling back to another.
    if (opts->listLanguages || !opts->lang.empty()) {
      Language lang;
      lang.Load(opts->contentDir);
      if (opts->listLanguages) {
        for (const auto& code : lang.Codes()) {
          // A language without a "language.name" text is listed with its code in place of the
          // name.
          const std::string* name = lang.Find(code, "language.name");
          std::printf("%s %s\n", code.c_str(), name ? name->c_str() : code.c_str());
        }
        return 0;
      }
      if (!lang.Ships(opts->lang)) {
        std::string codes;
        for (const auto& code : lang.Codes()) codes += " " + code;
        std::fprintf(stderr, "dessert-kitchen: --lang: no language %s; shipped:%s\n",
                     Quoted(opts->lang).c_str(), codes.c_str());
        return 2;
      }
    }
    if (!ResolveSceneOption(*opts, ContentStore(opts->contentDir), error)) {
      std::fprintf(stderr, "dessert-kitchen: %s\n", error.c_str());
      return 2;
    }
  } catch (const ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    return 2;
  }
  // Reached only with a checked language and scene; `opts` is not used after the move.
  out = std::move(*opts);
  return std::nullopt;
}

}  // namespace dk
