// Walkthrough files (content/walkthroughs/*.json): how the bot plays a line,
// as steps written in terms of object names. The format is described for
// content authors in content/walkthroughs/README.md. Loading checks every
// step (kind, keys, value shapes), so a typo fails before anything plays.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec.hpp"

namespace dk {

// Something the bot can wait for or check.
struct Condition {
  enum class Kind { Scene, Log, Active, At };
  Kind kind = Kind::Scene;
  std::string scene;   // Scene
  std::string text;    // Log: an exact log line
  int count = 1;       // Log: at least this many such lines in this run
  std::string object;  // Active, At
  bool active = true;  // Active
  bool self = false;   // Active: the object's own flag instead of "active in the hierarchy"
  // At: the world coordinates that count ("position" [x, y] or [x, y, z],
  // or "x" / "y" alone for a slide on one axis); the others are free.
  std::optional<float> x, y, z;
  float tolerance = 0.05f;  // At
};

struct Step {
  int index = 0;     // 1-based, for reports
  std::string kind;  // the "do" of the file
  std::string object, to, target, group, via;
  std::string landsOn;       // tap: the object whose collider takes the press (default: `object`)
  std::vector<Vec3> points;  // drag along these world points
  std::string scene, text, sprite, component, service, call, name;
  std::optional<float> seconds, timeout, moveSeconds;
  std::optional<Condition> condition;  // wait* and expect* kinds, and hold's "until"
  bool active = true, enabled = true;
  bool negate = false;      // "not": true on an expect… step: passes when the check does not hold
  bool ifShowing = false;   // closeAd: nothing to do when no ad shows
  bool atCollider = false;  // "at": "collider": press a deliberately invisible target's collider
  bool wrong = false;       // answerGate: tap a wrong answer
  int value = 0;            // expectSetting: the named integer's value
};

struct Walkthrough {
  std::string path;  // the file, for messages
  std::string stem;  // file name without .json
  std::string name, line;
  std::string scene;                      // first scene; empty: build index 0
  bool memorySettings = false;            // "settings": "memory"
  std::map<std::string, int> presetInts;  // "settings": {"Con": 1}: a fresh file holding these
  std::vector<Step> steps;
};

// Game time caps, so that every walkthrough ends: one step's "seconds",
// "timeout" or "moveSeconds" (a bad file past it), and all the frames of one
// walkthrough (it fails when played past it).
inline constexpr float kMaxStepSeconds = 600;
inline constexpr double kMaxWalkthroughSeconds = 3600;

// Reads one file. Throws ContentError naming the file and the step.
Walkthrough LoadWalkthrough(const std::string& path);
// Every walkthroughs/*.json of a content folder, by file name; none when the
// folder is missing. Throws ContentError for a bad file.
std::vector<Walkthrough> LoadWalkthroughs(const std::string& contentDir);
// `selector` is "all", a line name or a file stem.
bool Selects(const Walkthrough& w, const std::string& selector);

}  // namespace dk
