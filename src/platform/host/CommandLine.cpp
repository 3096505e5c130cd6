#include "platform/host/CommandLine.hpp"

#include <charconv>

namespace dk {

const char* UsageText() {
  return "usage: dessert-kitchen [--headless] [--scene NAME] [--frames N] [--dt SECONDS]\n"
         "                       [--autoplay LINE|all] [--monkey FRAMES [--seed S] [--scene "
         "NAME|all]]\n"
         "                       [--screenshot DIR] [--settings FILE] [--content DIR] [--log]\n"
         "                       [--list-scenes]\n";
}

std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error) {
  AppOptions o;
  bool sceneGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    auto number = [&](const char* what, auto& out) -> bool {
      const std::string* v = value(what);
      if (!v) return false;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
      if (ec != std::errc() || p != v->data() + v->size()) {
        error = a + ": \"" + *v + "\" is not " + what;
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
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = *v;
      sceneGiven = true;
    } else if (a == "--frames") {
      if (!number("a frame count", o.frames)) return std::nullopt;
    } else if (a == "--dt") {
      if (!number("a number of seconds", o.dt)) return std::nullopt;
      if (!(o.dt > 0 && o.dt <= 1)) {
        error = "--dt must be between 0 and 1 seconds";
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
    } else if (a == "--content") {
      auto v = value("a directory");
      if (!v) return std::nullopt;
      o.contentDir = *v;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.monkeyFrames > 0 && sceneGiven) o.monkeyScene = o.scene;
  if (o.monkeyFrames < 0 || o.frames < -1) {
    error = "frame counts cannot be negative";
    return std::nullopt;
  }
  return o;
}

}  // namespace dk
