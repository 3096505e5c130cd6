/*
 * Drives the headless host for a bot and keeps the totals that outlive a single run. The
 * constructor settles where the settings live; NewRun then builds the host, and must come before
 * any call that touches the host, since there is none until then. Pointer and key calls only set
 * the host's input, which the next Frame plays. RunUntil and RunFor advance through Frame, so the
 * time cap and the scene notes apply to them as well.
 */
#include "platform/bot/Session.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/ProcessState.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/Presenter.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {

// MakeTempDir writes this prefix and RemoveStaleBotFolders searches for it, so both must use the
// same one.
constexpr const char* kFolderPrefix = "dessert-kitchen-bot-";
// Folders of an older bot name no process; one this old is surely left over.
constexpr auto kOrphanAge = std::chrono::hours(1);

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs to
// another user. Ids of 0 and below are refused first, because kill would take them as process
// groups.
bool ProcessAlive(long pid) {
  return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// A new private folder under the system's temporary directory, named after
// this process so that a later bot can tell when its owner is gone.
std::string MakeTempDir() {
  std::random_device rd;
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = ".";
  static std::once_flag swept;
  // Old folders are swept once per process, before its first own folder is made.
  std::call_once(swept, [&] { RemoveStaleBotFolders(base.string()); });
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path p = base / (kFolderPrefix + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    // This yields false when the name is already taken, and the loop then tries another random
    // number.
    if (fs::create_directory(p, ec)) {
      fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
      return p.string();
    }
  }
  throw ContentError("cannot make a temporary folder for the bot's settings under " +
                     base.string());
}

}  // namespace

// Deletes a folder only when its owner is found to be gone, and passes over whatever cannot be
// examined.
int RemoveStaleBotFolders(const std::string& base) {
  int removed = 0;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(base, ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind(kFolderPrefix, 0) != 0) continue;
    // Only real folders of this user: never a link, never someone else's.
    struct stat st {};
    if (::lstat(e.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    // For "dessert-kitchen-bot-1234-567" the rest is "1234-567" and the process id 1234. Text that
    // is not a number gives 0, which counts as not alive.
    std::string rest = name.substr(std::string(kFolderPrefix).size());
    size_t dash = rest.find('-');
    if (dash != std::string::npos) {
      long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
      if (ProcessAlive(pid)) continue;
    } else {
      std::error_code tec;
      auto written = fs::last_write_time(e.path(), tec);
      // A folder whose time cannot be read is kept.
      if (tec || fs::file_time_type::clock::now() - written < kOrphanAge) continue;
    }
    std::error_code rec;
    if (fs::remove_all(e.path(), rec) > 0 && !rec) ++removed;
  }
  return removed;
}

Session::Session(const AppOptions& options, const std::string& settings,
                 const std::map<std::string, int>& presetInts)
    : options_(options) {
  spriteBoxes_.Load(options_.contentDir);
  // In memory mode both paths stay empty and `presetInts` is not used.
  if (settings == "memory") return;
  tempDir_ = MakeTempDir();
  settingsPath_ = (fs::path(tempDir_) / "settings.json").string();
  // The presets are written before any host exists, so the first run already finds them.
  if (!presetInts.empty()) {
    Settings s(settingsPath_, SettingsSync::Scratch);
    for (auto& [k, v] : presetInts) s.SetInt(k, v);
  }
}

Session::~Session() {
  // The host goes before the folder, which holds its settings file and may hold its album.
  host_.reset();
  if (!tempDir_.empty()) {
    std::error_code ec;
    fs::remove_all(tempDir_, ec);
  }
}

void Session::NewRun(const std::string& scene) {
  // The old host goes first: a host hands "current" back to the one before it.
  host_.reset();
  ResetProcessState();
  HostConfig cfg;
  cfg.contentDir = options_.contentDir;
  cfg.settingsPath = settingsPath_;
  // --album keeps the bot's photos to look at; else beside the run's own
  // settings: a restart keeps them, and the user's album is never touched.
  if (!options_.albumDir.empty())
    cfg.albumDir = options_.albumDir;
  else if (!tempDir_.empty())
    cfg.albumDir = (fs::path(tempDir_) / "album").string();
  cfg.settingsSync = SettingsSync::Scratch;  // its folder goes with the session
  cfg.seed = options_.seed;
  cfg.echoLog = options_.log;
  cfg.lang = options_.lang;
  host_ = std::make_unique<Host>(cfg);
  // A new host counts its scene loads from the start, so the mark must go back too. Frames, game
  // time and the scene lists carry on across runs.
  historySeen_ = 0;
  down_ = false;
  host_->LoadBuildOrder();
  AudioClips::Current().directory = options_.contentDir + "/audio";
  AudioClips::Current().LoadManifest(options_.contentDir + "/audio/clips.json");
  if (Presenter* p = GetPresenter()) p->Attach(*host_);
  std::string first = scene;
  if (first.empty() && !host_->buildOrder().empty()) first = host_->buildOrder().front();
  if (!first.empty()) host_->LoadSceneNow(first);
  // Noted before the first frame as well, so the scene is listed even if that frame throws.
  NoteScenes();
  Frame();
}

void Session::Frame() {
  // The cap is tested before playing, so the total can pass it by less than one frame.
  if (gameTimeCap_ > 0 && seconds_ >= gameTimeCap_)
    throw std::runtime_error("played past the cap of " + std::to_string(int(gameTimeCap_)) +
                             " s of game time for one walkthrough");
  host_->Frame(options_.dt);
  ++frames_;
  seconds_ += options_.dt;
  NoteScenes();
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
  // Rounded, not cut off: 0.5 s at a dt of 1/60 gives 30 frames even if the division lands just
  // below 30.
  int64_t limit = std::llround(double(seconds) / options_.dt);
  for (int64_t i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  // The last frame may have made it true, so it is tested once more; with 0 seconds this is the
  // only test.
  return done();
}

void Session::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

void Session::Press(Vec2 screen) {
  pointer_ = screen;
  down_ = true;
  host_->input().SetPointer(true, screen);
}

void Session::Release() {
  down_ = false;
  host_->input().SetPointer(false, pointer_);
}

// While the finger is down only the stored point changes, and a later Release lifts there.
void Session::Hover(Vec2 screen) {
  pointer_ = screen;
  if (!down_) host_->input().MovePointer(screen);
}

void Session::SetBackKey(bool down) {
  host_->input().SetBackKey(down);
}

void Session::NoteScenes() {
  const auto& h = host_->sceneHistory();
  // `first` is the number of the oldest load still kept. With 10 loads and 4 kept it is 6; a mark
  // of 3 moves up to 6, and loads 6 to 9 are noted from h[0] to h[3].
  uint64_t loads = host_->sceneLoads(), first = loads - h.size();
  historySeen_ = std::max(historySeen_, first);  // loads the host no longer keeps are passed over
  for (; historySeen_ < loads; ++historySeen_) Note(h[size_t(historySeen_ - first)]);
}

void Session::Note(const std::string& scene) {
  if (std::find(visited_.begin(), visited_.end(), scene) == visited_.end())
    visited_.push_back(scene);
  // Once the list is full its last entry is no longer the latest scene, so the comparison would
  // mislead; from then on each load is counted, reloads included.
  if (moreScenes_ == 0 && !scenes_.empty() && scenes_.back() == scene) return;
  if (scenes_.size() < kMaxScenePath)
    scenes_.push_back(scene);
  else
    ++moreScenes_;
}

std::string Session::ScenePath() const {
  std::string s;
  for (auto& n : scenes_) s += (s.empty() ? "" : " > ") + n;
  if (moreScenes_) s += " > ... (" + std::to_string(moreScenes_) + " more)";
  return s;
}

}  // namespace dk
