// Shared set-up for the game's tests: a headless host on the shipped content
// or on the "front" fixture (the shipped front scenes plus stand-in kitchen
// scenes), a fresh run of the game's process-wide state, and the touches a
// child makes (a press on a button).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/ProcessState.hpp"
#include "platform/host/Host.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestHost.hpp"

namespace dk::game {}

namespace dk::test {
using namespace dk::game;

inline HostConfig GameConfig(const std::string& fixture = "front", std::string settings = {}) {
  HostConfig c;
  c.contentDir = fixture == "shipped" ? std::string(DK_SOURCE_DIR) + "/content" : Fixture(fixture);
  c.settingsPath = std::move(settings);
  return c;
}

// One run of the game: the process state starts afresh, as on a new launch.
struct GameRun {
  explicit GameRun(const std::string& scene = "MainMenu", std::string settings = {},
                   const std::string& fixture = "front")
      : host((ResetProcessState(), GameConfig(fixture, std::move(settings)))) {
    host.log().echo = false;
    // Clip lengths decide when sounds end (looping music needs them).
    AudioClips::Current().LoadManifest(std::string(DK_SOURCE_DIR) + "/content/audio/clips.json");
    host.LoadBuildOrder();
    if (!scene.empty()) host.LoadSceneNow(scene);
  }
  void Frames(int n, float dt = 1.0f / 60) { host.RunFrames(n, dt); }
  void Seconds(float s, float dt = 1.0f / 60) { host.RunFrames(int(s / dt + 0.5f), dt); }
  bool Until(const std::function<bool()>& done, float maxSeconds = 10) {
    return host.RunUntil(done, maxSeconds);
  }
  bool UntilScene(const std::string& scene, float maxSeconds = 10) {
    return Until([&] { return host.activeScene() == scene; }, maxSeconds);
  }
  // What a touch on the object does to its button.
  void Press(const std::string& name) {
    ObjectRef o = ObjectRef::Find(name);
    if (auto* b = o.GetComponent<ToolkitButton>()) b->Press();
    if (auto* b = o.GetComponent<UIButton>()) b->Press();
  }
  bool ButtonOn(const std::string& name) {
    auto* b = ObjectRef::Find(name).GetComponent<ToolkitButton>();
    return b && b->enabled;
  }
  void BackKey(bool down) { host.input().SetBackKey(down); }
  void TapBack() {
    BackKey(true);
    Frames(1);
    BackKey(false);
    Frames(1);
  }
  bool Logged(const std::string& text) { return host.log().Contains(text); }
  int LogCount(const std::string& text) { return host.log().Count(text); }
  bool MissingObjectLogged() {
    for (const auto& e : host.log().Entries())
      if (e.text.rfind("missing object", 0) == 0) return true;
    return false;
  }
  Host host;
};

// A settings file for runs that must remember across launches; removed at the end.
struct TempSettings {
  explicit TempSettings(const std::string& tag)
      : path((std::filesystem::temp_directory_path() /
              ("dk-game-" + tag + "-" + std::to_string(::getpid()) + ".json"))
                 .string()) {
    std::filesystem::remove(path);
  }
  ~TempSettings() {
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".lock");
  }
  std::string path;
};

}  // namespace dk::test
