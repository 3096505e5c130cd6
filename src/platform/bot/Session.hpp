// A bot session: the runs of the game one walkthrough (or one monkey pass)
// plays, on the headless host, with a settings file of its own that every
// run keeps. It owns the pointer and back key the bot drives and adds up the
// frames, game time and scenes of all its runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/SpriteBoxes.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Host.hpp"

namespace dk {

class Session {
 public:
  // `settings`: "fresh" (an empty file in a temporary folder, removed with
  // the session), "memory" (nothing on disk), with `presetInts` written to
  // the fresh file first. The first fresh session of a process removes the
  // folders of earlier bots that were killed. The fresh file is written
  // without fsync: the folder is thrown away, so only real play's settings
  // wait for the disk.
  Session(const AppOptions& options, const std::string& settings,
          const std::map<std::string, int>& presetInts = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A new run of the game: process-wide state reset, a new host on the same
  // settings file, then `scene` (empty: build index 0) and its first frame,
  // so that its scripts have started. Throws ContentError.
  void NewRun(const std::string& scene = {});
  Host& host() { return *host_; }
  const AppOptions& options() const { return options_; }
  // Where each sprite's picture is (content/sprites/opaque.json), read once.
  const SpriteBoxes& spriteBoxes() const { return spriteBoxes_; }
  float dt() const { return options_.dt; }

  // One frame with the current pointer and key state.
  void Frame();
  // Frames until `done` holds (checked before each frame) or `seconds` of
  // game time pass; true if it held.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void RunFor(float seconds);

  // The pointer as a finger: Press and Move hold it down at a screen point,
  // Release lifts it where it is. They take effect at the next frame.
  void Press(Vec2 screen);
  void Move(Vec2 screen) { Press(screen); }
  void Release();
  // Moves the pointer without pressing (where a failed press would have gone).
  void Hover(Vec2 screen);
  void SetBackKey(bool down);
  Vec2 pointer() const { return pointer_; }
  bool pointerDown() const { return down_; }

  // Past `seconds` of game time in all, each further frame throws
  // std::runtime_error instead of playing (0: no cap).
  void LimitGameTime(double seconds) { gameTimeCap_ = seconds; }

  int64_t frames() const { return frames_; }
  double gameSeconds() const { return seconds_; }
  // Scenes passed through by all runs, in order (a reload of the same
  // scene is listed once), up to kMaxScenePath of them; ScenePath adds how
  // many more followed.
  static constexpr size_t kMaxScenePath = 256;
  const std::vector<std::string>& scenes() const { return scenes_; }
  std::string ScenePath() const;
  // Each scene passed through, once, in the order first seen.
  const std::vector<std::string>& visited() const { return visited_; }

 private:
  void NoteScenes();
  void Note(const std::string& scene);

  AppOptions options_;
  SpriteBoxes spriteBoxes_;
  std::string settingsPath_, tempDir_;
  std::unique_ptr<Host> host_;
  uint64_t historySeen_ = 0;  // scene loads of this run already noted
  std::vector<std::string> scenes_, visited_;
  size_t moreScenes_ = 0;
  Vec2 pointer_;
  bool down_ = false;
  int64_t frames_ = 0;
  double seconds_ = 0;
  double gameTimeCap_ = 0;
};

// Removes the bot's temporary folders under `base` that a killed run left:
// those whose process is gone (and, from older bots that did not name their
// process, those untouched for an hour). Returns how many it removed.
int RemoveStaleBotFolders(const std::string& base);

}  // namespace dk
