#include "platform/web/WebPage.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/bot/Bot.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Host.hpp"
#include "platform/services/Platform.hpp"
#include "platform/text/Language.hpp"
#include "platform/web/OpenAlAudio.hpp"
#include "platform/web/WebAlbum.hpp"
#include "platform/web/WebPresenter.hpp"
#include "platform/web/WebStorage.hpp"

namespace dk::web {

struct Page;
Page* page = nullptr;  // the page's run, kept for its life: the browser calls back into it

namespace {

constexpr const char* kCanvas = "#game";

// A query parameter of the page's address (malloc'd; the caller frees), or null.
// clang-format off
EM_JS(char*, dk_query, (const char* name), {
  var v = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
// clang-format on

// The browser's languages, most wanted first, as "es-MX,es,en" (freed by the caller).
// clang-format off
EM_JS(char*, dk_browser_languages, (), {
  const list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                   : [navigator.language || ""];
  return stringToNewUTF8(list.join(","));
});
// clang-format on

std::vector<std::string> BrowserLocales() {
  std::vector<std::string> out;
  char* raw = dk_browser_languages();
  std::string s = raw ? raw : "";
  std::free(raw);
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(',', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A link out, in a new tab with no hold on this page.
// clang-format off
EM_JS(void, dk_open_tab, (const char* url),
      { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });
// clang-format on

// The game asked to quit: a page cannot close itself, so it goes back to
// where the child came from, leaving a goodbye where that is nothing.
// clang-format off
EM_JS(void, dk_leave, (), {
  var canvas = document.getElementById('game');
  if (canvas) canvas.style.display = 'none';
  var status = document.getElementById('status');
  if (status) status.textContent = 'See you soon!';
  history.go(-2);  // past the page's own back-button entry
});
// clang-format on

// clang-format off
EM_JS(void, dk_report, (const char* what, double value), {
  if (Module.dkReport) Module.dkReport(UTF8ToString(what), value);
});
// clang-format on

std::string Query(const char* name) {
  char* v = dk_query(name);
  if (!v) return {};
  std::string s(v);
  std::free(v);
  return s;
}

}  // namespace

// Everything a playing page keeps; it lives as long as the page.
struct Page {
  AppOptions options;
  std::unique_ptr<WebPresenter> presenter;
  std::unique_ptr<OpenAlAudio> audio;
  std::unique_ptr<Host> host;
  WebStorage storage{kSettingsFile, "dessert-kitchen.settings"};
  double last = 0;
  bool hidden = false;
  int64_t frames = 0;
};

namespace {
void Frame() {
  Page& p = *page;
  const double now = emscripten_get_now();
  if (p.hidden) {
    p.last = now;
    return;
  }
  // A stall (a hidden tab, a slow frame) must not fast-forward the game.
  float dt =
      p.frames == 0 ? p.options.dt : std::clamp(float((now - p.last) / 1000), 1.0f / 1000, 0.1f);
  p.last = now;
  try {
    p.host->Frame(dt);
  } catch (const ContentError& e) {
    LogError(std::string("bad content: ") + e.what());
    emscripten_cancel_main_loop();
    return;
  }
  if (++p.frames % 30 == 0) p.storage.Mirror();
  if (p.host->platform().QuitRequested()) {
    p.storage.Mirror();
    emscripten_cancel_main_loop();
    if (p.audio && p.audio->ok()) p.audio->Suspend();
    dk_leave();
  }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Page& p = *page;
  p.hidden = e->hidden;
  if (p.audio && p.audio->ok()) {
    if (p.hidden)
      p.audio->Suspend();
    else
      p.audio->Resume();
  }
  if (p.hidden) p.storage.Mirror();  // the tab may never come back
  return EM_FALSE;
}

void LoadFirstScene(Host& host, const AppOptions& o) {
  if (!o.scene.empty())
    host.LoadSceneNow(o.scene);
  else if (!host.buildOrder().empty())
    host.LoadSceneNow(host.buildOrder().front());
}

int Play(Page& p) {
  p.audio = std::make_unique<OpenAlAudio>();
  // Before the host runs: the page's console has the line.
  if (!p.audio->ok())
    std::fprintf(stderr, "[warn] %s; playing without sound\n", p.audio->error().c_str());
  AudioSource::SetSink(p.audio->ok() ? p.audio.get() : nullptr);
  p.presenter->input().onGesture = [&p] {
    if (p.audio->ok()) p.audio->Unlock();
  };
  p.storage.Restore();
  SetPreferredLocalesSource(&BrowserLocales);
  p.host = MakeHost(p.options, false);
  p.host->platform().opener = [](const std::string& url) {
    // The parental gate has passed; still, only plain https addresses leave.
    if (PlatformServices::IsSafeHttpsUrl(url)) dk_open_tab(url.c_str());
  };
  p.presenter->Attach(*p.host);
  LoadFirstScene(*p.host, p.options);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}

// The renderer's whole frame of one scene, a second in, each time waiting
// for the GPU (a one-pixel read back: WebGL's finish does not wait).
int Bench(Page& p, const std::string& scene, int frames) {
  p.host = MakeHost(p.options, false);
  const auto& order = p.host->buildOrder();
  if (std::find(order.begin(), order.end(), scene) == order.end()) {
    std::printf("bench: there is no scene \"%s\" in the build order\n", scene.c_str());
    return 2;
  }
  p.host->LoadSceneNow(scene);
  p.host->RunFrames(60, 1.0f / 60);
  gl::Framebuffer fbo;
  std::string error;
  if (!fbo.Ensure(600, 900, error)) {
    std::printf("bench %s: %s\n", scene.c_str(), error.c_str());
    return 1;
  }
  gl::RenderTarget target{fbo.id(), 0, 0, 600, 900};
  unsigned char px[4];
  std::vector<double> ms;
  gl::FrameStats stats;
  for (int i = 0; i <= frames; ++i) {
    double t0 = emscripten_get_now();
    stats = p.presenter->renderer().Draw(*p.host, target);
    gl::gl.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    if (i > 0) ms.push_back(emscripten_get_now() - t0);  // the first rasterises sprites
  }
  std::sort(ms.begin(), ms.end());
  double median = ms[ms.size() / 2], mean = 0;
  for (double m : ms) mean += m / double(ms.size());
  std::printf("bench %s: mean %.3f ms, median %.3f ms over %d frames, %d draw calls\n",
              scene.c_str(), mean, median, frames, stats.drawCalls);
  dk_report("frameMs", mean);  // the desktop bench reports a mean
  return 0;
}

// After the stored album is back: what the query string asked for.
void Run(Page& p, const std::string& autoplay, const std::string& bench) {
  int code = 0;
  try {
    if (!autoplay.empty()) {
      p.options.autoplay = autoplay;
      p.options.screenshotDir = kShotsDir;
      code = RunAutoplay(p.options);
    } else if (!bench.empty()) {
      code = Bench(p, bench, std::clamp(std::atoi(Query("frames").c_str()), 1, 1000));
    } else {
      Play(p);
      return;
    }
  } catch (const ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    code = 2;
  }
  std::fflush(stdout);
  dk_report("done", code);
}

}  // namespace

int RunPage() {
  page = new Page;
  Page& p = *page;
  p.options.contentDir = kContentDir;
  p.options.settingsPath = kSettingsFile;
  p.options.scene = Query("scene");
  const std::string autoplay = Query("autoplay"), bench = Query("bench");
  const bool canvas = autoplay.empty() && bench.empty();
  // The child's album is the stored one; the bot's is its own unless asked.
  if (autoplay.empty() || Query("album") == "stored") p.options.albumDir = kAlbumDir;
  std::string error;
  p.presenter = WebPresenter::Create(
      kCanvas, canvas ? WebPresenter::Mode::Canvas : WebPresenter::Mode::OnRequest, error);
  if (!p.presenter) {
    std::fprintf(stderr, "dessert-kitchen: %s\n", error.c_str());
    dk_report("error", 1);
    return 1;
  }
  SetPresenter(p.presenter.get());
  try {
    // From the address bar: only a scene of the build order (by name or index).
    if (!p.options.scene.empty() &&
        !ResolveSceneOption(p.options, ContentStore(p.options.contentDir), error)) {
      std::fprintf(stderr, "dessert-kitchen: %s\n", error.c_str());
      p.options.scene.clear();
    }
  } catch (const ContentError& e) {
    std::fprintf(stderr, "dessert-kitchen: bad content: %s\n", e.what());
    dk_report("done", 2);
    return 2;
  }
  SetAlbumStoreMaker([](const std::string& dir) -> std::unique_ptr<AlbumStore> {
    return dir == kAlbumDir ? MakeWebAlbumStore(dir) : nullptr;
  });
  RestoreAlbum(kAlbumDir, [&p, autoplay, bench] { Run(p, autoplay, bench); });
  return 0;
}

}  // namespace dk::web

// Frames the game has played (the test checks that a hidden tab plays none).
extern "C" EMSCRIPTEN_KEEPALIVE double dk_web_frames() {
  return dk::web::page ? double(dk::web::page->frames) : 0;
}

// The names of the photos the album shows now, newest first, one a line (the
// test looks for a photo after a reload).
extern "C" EMSCRIPTEN_KEEPALIVE const char* dk_web_album_photos() {
  static std::string names;
  names.clear();
  if (dk::Host* host = dk::Host::CurrentOrNull())
    for (const dk::AlbumPhoto& photo : host->album().Photos()) names += photo.name + "\n";
  return names.c_str();
}

// The page's history trap calls this when the browser's back button is pressed.
extern "C" EMSCRIPTEN_KEEPALIVE void dk_web_back() {
  if (dk::web::page && dk::web::page->presenter) dk::web::page->presenter->input().BackButton();
}
