#include "platform/sdl/Desktop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/host/Headless.hpp"
#include "platform/host/Host.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/SdlPresenter.hpp"
#include "platform/text/Language.hpp"

namespace dk {

namespace {

// The system's languages, most wanted first ("es_MX" reads as "es-MX").
std::vector<std::string> SdlLocales() {
  std::vector<std::string> out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = list; l->language; ++l)
      out.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : ""));
    SDL_free(list);
  }
  return out;
}

std::string ShotName(const Host& host, int n) {
  std::string scene = host.activeScene();
  for (char& c : scene)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return "dessert-kitchen-" + scene + "-" + std::to_string(n) + ".png";
}

void LoadFirstScene(Host& host, const AppOptions& o) {
  if (!o.scene.empty()) {
    host.LoadSceneNow(o.scene);
  } else if (!host.buildOrder().empty()) {
    host.LoadSceneNow(host.buildOrder().front());
  }
}

// The display's refresh rate, 60 Hz where the driver does not say.
double FramePeriod(SDL_Window* w) {
  SDL_DisplayMode mode;
  int hz = 0;
  if (w && SDL_GetWindowDisplayMode(w, &mode) == 0) hz = mode.refresh_rate;
  return 1.0 / (hz >= 20 && hz <= 500 ? hz : 60);
}

// Runs frames on real time until the window closes or the game quits.
void Loop(Host& host, sdl::SdlPresenter& p, const AppOptions& o) {
  const double freq = double(SDL_GetPerformanceFrequency());
  const double period = FramePeriod(p.window().window());
  Uint64 last = SDL_GetPerformanceCounter();
  double next = double(last) / freq;  // when the next frame is due
  bool cursorShown = true;
  int shots = 0;
  float smoothMs = 0;
  const int64_t limit = o.frames.value_or(-1);
  for (int64_t frame = 0; limit < 0 || frame < limit; ++frame) {
    sdl::DesktopActions act;
    int dw = 0, dh = 0;
    p.window().DrawableSize(dw, dh);
    p.pump().SetDrawable(dw, dh, p.window().PixelRatio());  // events of a resize map right
    SDL_Event e;
    while (SDL_PollEvent(&e)) p.pump().Handle(e, host, act);
    if (act.quit) break;
    if (act.redraw) p.RedrawAll();
    if (act.toggleDebug) p.debug.on = !p.debug.on;
    if (act.screenshot) {
      std::string dir = o.screenshotDir.empty() ? "." : o.screenshotDir;
      p.SaveScreenshot(host, dir + "/" + ShotName(host, ++shots));
    }
    if (host.input().cursorVisible != cursorShown) {
      cursorShown = host.input().cursorVisible;
      SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // A stall (a drag of the window, a breakpoint) must not fast-forward the game.
    float dt = std::clamp(float(double(now - last) / freq), 1.0f / 1000, 0.1f);
    if (frame == 0) dt = o.dt;
    last = now;
    host.Frame(dt);  // draws what changed (and shows it) in its render step
    float ms = float(double(SDL_GetPerformanceCounter() - now) * 1000 / freq);
    smoothMs = smoothMs == 0 ? ms : smoothMs * 0.9f + ms * 0.1f;
    p.debug.frameMs = smoothMs;
    if (host.platform().QuitRequested()) break;
    // Sleep to the next display refresh: a repeated frame is not shown, so
    // nothing waits on vsync then, and some drivers (Xvfb, the offscreen
    // one) never do.
    next += period;
    double t = double(SDL_GetPerformanceCounter()) / freq;
    if (t > next + period) next = t;  // fell behind: start counting afresh
    if (next - t > 0.001) SDL_Delay(Uint32((next - t) * 1000));
  }
}

}  // namespace

int RunDesktop(const AppOptions& o) {
  std::string error;
  auto presenter = sdl::SdlPresenter::Create(sdl::SdlPresenter::Mode::Window, error);
  if (!presenter) {
    std::fprintf(stderr, "dessert-kitchen: %s; running headless instead\n", error.c_str());
    return RunHeadless(o);
  }
  auto audio = std::make_unique<sdl::MixerAudio>();
  if (!audio->ok())
    std::fprintf(stderr, "dessert-kitchen: %s; playing without sound\n", audio->error().c_str());
  // Undone in reverse on every way out, bad content included.
  struct Wiring {
    Presenter* previous = GetPresenter();
    Wiring(Presenter* p, AudioSink* sink) {
      SetPresenter(p);
      AudioSource::SetSink(sink);
    }
    ~Wiring() {
      AudioSource::SetSink(nullptr);
      SetPresenter(previous);
    }
  } wiring(presenter.get(), audio->ok() ? audio.get() : nullptr);
  // The host goes first: its sources stop through the sink on the way out.
  SetPreferredLocalesSource(&SdlLocales);
  auto host = MakeHost(o, false);
  host->platform().opener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  presenter->Attach(*host);
  LoadFirstScene(*host, o);
  Loop(*host, *presenter, o);
  return 0;
}

namespace sdl {

std::unique_ptr<Presenter> MakeOffscreenPresenter(const AppOptions&) {
  std::string error;
  auto p = SdlPresenter::Create(SdlPresenter::Mode::Offscreen, error);
  if (!p) std::fprintf(stderr, "dessert-kitchen: screenshots are off: %s\n", error.c_str());
  return p;
}

}  // namespace sdl
}  // namespace dk
