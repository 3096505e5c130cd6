// The command line of the game binary (the README and CI rely on it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dk {

struct AppOptions {
  bool headless = false;
  std::string scene;  // --scene NAME (else build index 0)
  int frames = -1;    // --frames N (headless: -1 runs until quit)
  float dt = 1.0f / 60;
  std::string autoplay;  // --autoplay LINE|all
  int monkeyFrames = 0;  // --monkey FRAMES
  uint32_t seed = 1;
  std::string monkeyScene = "all";
  std::string screenshotDir;
  std::string settingsPath;  // --settings FILE (else the user's config directory)
  std::string contentDir = "content";
  bool log = false;
  bool listScenes = false;
  bool help = false;
};

// Parses argv; on bad usage returns nullopt and writes the reason to `error`.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error);
const char* UsageText();

}  // namespace dk
