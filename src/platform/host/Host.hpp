// Host: the engine the game scripts run on. It owns the world, the clock,
// the routines, input, settings, services and the scene flow, and runs the
// frame in a fixed order:
//   1 apply a requested scene load (survivors stay), created hooks
//   2 start hooks       3 physics fixed steps (0.02 s, capped catch-up)
//   4 input and touch hooks     5 each-frame hooks     6 routines
//   7 tweens   8 animators   9 render   10 end of frame: destroys
// The same loop drives the headless host (tests, the bot) and the desktop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Context.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Time.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/World.hpp"
#include "platform/routine/RoutineScheduler.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Album.hpp"
#include "platform/services/CrossPromotion.hpp"
#include "platform/services/Platform.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SettingsFile.hpp"
#include "platform/text/Language.hpp"

namespace dk {

enum class Phase { Physics, Input, Tweens, Animation, Render };

struct HostConfig {
  std::string contentDir = "content";
  std::string settingsPath;  // empty: in memory only
  std::string albumDir;      // the album's folder; empty: in memory only
  // The settings' folder is thrown away after the run (the bot's): no fsync.
  SettingsSync settingsSync = SettingsSync::Durable;
  uint32_t seed = 12345;
  bool echoLog = false;  // every line to stdout (the --log option)
  // --lang CODE; else the saved "lang" setting, else the system's languages.
  std::string lang;
  // Whether, with neither, the system's languages choose (the game does; tests
  // and the bot stay English, whatever the machine speaks).
  bool systemLanguage = false;
};

class Host {
 public:
  explicit Host(HostConfig cfg = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host& Current();  // asserts that a host runs
  static Host* CurrentOrNull();

  World& world() { return world_; }
  Log& log() { return log_; }
  Settings& settings() { return *settings_; }
  Language& language() { return language_; }
  // Speaks `code` from now on (a shipped one, else English), saves it as the
  // setting "lang" and rewrites every keyed label of the scene.
  void SetLanguage(const std::string& code);
  Input& input() { return input_; }
  RoutineScheduler& routines() { return routines_; }
  Time& time() { return time_; }
  ContentStore& content() { return content_; }
  AdMediation& ads() { return *ads_; }
  CrossPromotion& crossPromotion() { return *crossPromo_; }
  RatePopup& ratePopup() { return *ratePopup_; }
  PlatformServices& platform() { return *platform_; }
  Album& album() { return *album_; }
  std::mt19937& rng() { return rng_; }
  const HostConfig& config() const { return config_; }
  // Tells hosts apart even when a new one is made at an old one's address
  // (each host has a content store of its own).
  uint64_t serial() const { return content_.serial(); }

  // ---- scenes ----
  // Reads content/build.json. Throws ContentError.
  void LoadBuildOrder();
  const std::vector<std::string>& buildOrder() const { return buildOrder_; }
  int BuildIndexOf(std::string_view scene) const;  // -1 when absent
  // Requests a load that takes effect at the start of the next frame. A name
  // outside the build order, or an index out of range, logs and stays.
  bool RequestLoad(std::string_view scene);
  bool RequestLoad(int buildIndex);
  // Loads at once, bypassing the build order (the --scene option, tests).
  // Throws ContentError naming the file and object.
  void LoadSceneNow(std::string_view scene);
  const std::string& activeScene() const { return activeScene_; }
  int activeBuildIndex() const { return BuildIndexOf(activeScene_); }
  bool loadPending() const { return !pendingScene_.empty(); }
  // The last kMaxSceneHistory scenes loaded, oldest first (the bot reports
  // them), and how many loads there were in all.
  static constexpr size_t kMaxSceneHistory = 64;
  const std::deque<std::string>& sceneHistory() const { return history_; }
  uint64_t sceneLoads() const { return sceneLoads_; }

  // ---- the frame ----
  void Frame(float dt);
  void RunFrames(int frames, float dt);
  // Runs frames until `done` holds or `maxSeconds` of game time pass; true if it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds, float dt = 1.0f / 60);
  void AddSystem(Phase phase, std::function<void(float dt)> step);
  // Called after every scene load (after the created hooks).
  std::vector<std::function<void()>> onSceneLoaded;

 private:
  void WriteKeyedLabels();  // each UIText with a key gets its text in the language
  void ApplySceneLoad();
  void RunStarts();
  void RunUpdates();
  void RunPhase(Phase p, float dt);
  void Awaken(Behaviour& b);

  HostConfig config_;
  Log log_;
  World world_;
  RoutineScheduler routines_;
  Input input_;
  Time time_;
  ContentStore content_;
  std::unique_ptr<Settings> settings_;
  Language language_;
  std::unique_ptr<AdMediation> ads_;
  std::unique_ptr<CrossPromotion> crossPromo_;
  std::unique_ptr<RatePopup> ratePopup_;
  std::unique_ptr<PlatformServices> platform_;
  std::unique_ptr<Album> album_;
  std::mt19937 rng_;
  std::vector<std::string> buildOrder_;
  std::deque<std::string> history_;
  uint64_t sceneLoads_ = 0;
  std::string activeScene_, pendingScene_;
  std::vector<std::pair<Phase, std::function<void(float)>>> systems_;
  Context context_;
  Context* previous_ = nullptr;  // the outer host's, put back when this one ends
};

// The frame's systems in their order, installed into every new host (Systems.cpp).
void InstallSystems(Host& host);

// ---- the scene flow as scripts use it ----
void LoadScene(std::string_view scene);
void LoadScene(int buildIndex);
int ActiveSceneBuildIndex();
std::string ActiveSceneName();

// The one live script of class T in the loaded scene, or nullptr.
template <class T>
T* FindObjectOfType() {
  World* w = World::Current();
  return w ? w->FindObjectOfType<T>() : nullptr;
}

}  // namespace dk
