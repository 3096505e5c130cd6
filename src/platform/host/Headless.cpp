#include "platform/host/Headless.hpp"

#include <cstdio>

#include "platform/audio/AudioSource.hpp"

namespace dk {

std::unique_ptr<Host> MakeHost(const AppOptions& o, bool loadFirstScene) {
  HostConfig cfg;
  cfg.contentDir = o.contentDir;
  cfg.settingsPath = o.settingsPath.empty() ? Settings::DefaultPath() : o.settingsPath;
  cfg.seed = o.seed;
  cfg.echoLog = o.log;
  auto host = std::make_unique<Host>(cfg);
  host->LoadBuildOrder();
  AudioClips::Current().directory = o.contentDir + "/audio";
  AudioClips::Current().LoadManifest(o.contentDir + "/audio/clips.json");
  if (loadFirstScene) {
    if (!o.scene.empty()) {
      host->LoadSceneNow(o.scene);
    } else if (!host->buildOrder().empty()) {
      host->LoadSceneNow(host->buildOrder().front());
    }
  }
  return host;
}

int RunHeadless(const AppOptions& o) {
  auto host = MakeHost(o);
  int frames = o.frames < 0 ? 600 : o.frames;
  for (int i = 0; i < frames && !host->platform().QuitRequested(); ++i) host->Frame(o.dt);
  std::printf("%d frames of \"%s\" (%.2f s game time)\n", int(host->time().frameCount),
              host->activeScene().c_str(), host->time().time);
  return 0;
}

}  // namespace dk
