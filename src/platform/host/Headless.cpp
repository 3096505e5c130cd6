/*
 * Sets up a Host from the command line's options and plays it without a window. MakeHost builds
 * the host, reads the build order and the audio manifest, then loads the first scene; RunHeadless
 * steps that host at a fixed dt, prints a summary and may save the last frame.
 */
#include "platform/host/Headless.hpp"

#include <cstdio>
#include <filesystem>

#include "platform/audio/AudioSource.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/Presenter.hpp"

namespace dk {

std::unique_ptr<Host> MakeHost(const AppOptions& o, bool loadFirstScene) {
  HostConfig cfg;
  cfg.contentDir = o.contentDir;
  cfg.settingsPath = o.settingsPath.empty() ? Settings::DefaultPath() : o.settingsPath;
  cfg.albumDir = AlbumDirFor(o);
  cfg.seed = o.seed;
  cfg.lang = o.lang;
  // Lets Host ask the system's languages when neither --lang nor a saved shipped choice decides.
  cfg.systemLanguage = true;
  cfg.echoLog = o.log;
  auto host = std::make_unique<Host>(cfg);
  host->LoadBuildOrder();
  AudioClips::Current().directory = o.contentDir + "/audio";
  // Read before the first scene, because sources with playOnAwake start while that scene loads.
  AudioClips::Current().LoadManifest(o.contentDir + "/audio/clips.json");
  if (loadFirstScene) {
    if (!o.scene.empty()) {
      host->LoadSceneNow(o.scene);
    } else if (!host->buildOrder().empty()) {
      // With an empty build order and no --scene the host starts without a scene.
      host->LoadSceneNow(host->buildOrder().front());
    }
  }
  return host;
}

namespace {

// --screenshot on a plain run: the last frame as DIR/<scene>.png.
int SaveLastFrame(Host& host, const std::string& dir) {
  // A missing renderer is reported but still returns 0; a picture that cannot be written returns
  // 2.
  Presenter* p = GetPresenter();
  if (!p) {
    std::fprintf(stderr,
                 "dessert-kitchen: no renderer could be made, so --screenshot wrote no "
                 "picture\n");
    return 0;
  }
  std::string path = (std::filesystem::path(dir) / (host.activeScene() + ".png")).string();
  if (!p->SaveScreenshot(host, path)) {
    std::fprintf(stderr, "dessert-kitchen: cannot write the screenshot %s\n",
                 ShownText(path, kContentErrorCap).c_str());
    return 2;
  }
  std::printf("screenshot %s\n", path.c_str());
  return 0;
}

}  // namespace

int RunHeadless(const AppOptions& o) {
  auto host = MakeHost(o);
  const int64_t frames = o.frames.value_or(kDefaultHeadlessFrames);
  // A negative count runs until a quit request, which is looked at before each frame. With 0
  // frames the scene is loaded but never stepped.
  for (int64_t i = 0; (frames < 0 || i < frames) && !host->platform().QuitRequested(); ++i)
    host->Frame(o.dt);
  std::printf("%lld frames of \"%s\" (%.2f s game time)\n",
              static_cast<long long>(host->time().frameCount), host->activeScene().c_str(),
              host->time().time);
  if (!o.screenshotDir.empty()) return SaveLastFrame(*host, o.screenshotDir);
  return 0;
}

}  // namespace dk
