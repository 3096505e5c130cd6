// The command line of the game binary (the README and CI rely on it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dk {

class ContentStore;

// The smallest --dt: finer steps only multiply frames (and overflow counts).
constexpr float kMinFrameStep = 0.001f;
// Frames of a headless run without --frames (10 s of game time at 1/60).
constexpr int kDefaultHeadlessFrames = 600;

struct AppOptions {
  bool headless = false;
  std::string scene;  // --scene NAME or build index (else build index 0)
  // --frames N; -1 runs until the game quits (or the window closes). Without
  // it a window runs until closed and a headless run plays 600 frames.
  std::optional<int> frames;
  float dt = 1.0f / 60;
  std::string autoplay;  // --autoplay LINE|all
  int monkeyFrames = 0;  // --monkey FRAMES
  uint32_t seed = 1;
  std::string monkeyScene = "all";
  std::string screenshotDir;
  std::string settingsPath;  // --settings FILE (else the user's config directory)
  // --album DIR; else "album" beside --settings FILE, else the user's data folder.
  std::string albumDir;
  std::string contentDir = "content";
  bool contentGiven = false;  // --content DIR was on the command line
  bool log = false;
  bool listScenes = false;
  bool listLanguages = false;  // --languages
  std::string lang;            // --lang CODE (else the setting or the system's)
  bool help = false;
};

// Parses argv; on bad usage returns nullopt and writes the reason to `error`.
std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args,
                                           std::string& error);
const char* UsageText();
// Where the album's pictures go for these options.
std::string AlbumDirFor(const AppOptions& o);

// The content folder of a binary at `executable`: share/dessert-kitchen/content
// of an install (beside the program's bin folder), else the first "content"
// with a build.json beside it or up to three folders above it (build/bin, the
// sanitizer's build/debug/bin); "content" of the working directory when none
// is found.
std::string DefaultContentDir(const std::string& executable);

// Turns --scene (a scene name or a build index) into the name to start and,
// for the monkey, its scene; "all" stays "all" for the monkey. False with a
// usage message that lists the valid scenes when it names none. Throws
// ContentError when build.json is bad.
bool ResolveSceneOption(AppOptions& o, const ContentStore& content, std::string& error);

// What every program of the game does before it plays: parses `args`,
// answers --help and --list-scenes, takes `defaultContentDir` when no
// --content is given and resolves --scene. The exit code when there is
// nothing left to run (help, the scene list, bad usage or bad content, said
// on stdout or stderr); nothing when `out` is ready to run.
std::optional<int> PrepareRun(const std::vector<std::string>& args,
                              const std::string& defaultContentDir, AppOptions& out);

}  // namespace dk
