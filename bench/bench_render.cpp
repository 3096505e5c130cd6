// Renderer costs, offscreen at 600 × 900: draw calls per frame and the median
// frame time (collect, sort, cull, batch, draw and wait for the GPU) for 10,000
// sprites from one atlas, alone and under four sprite masks with sorting
// ranges, flat and at mixed depths; and SDL's own renderer drawing the very
// same sprites with SDL_RenderGeometry on the same GL ES stack in the same
// run (it has no masks, so it is measured against the unmasked case). The
// translucent pair draws the same sprites at alpha 0.8: nothing covers
// anything, so every sprite is drawn by both.
#include <benchmark/benchmark.h>

#include <cstdio>

#ifdef DK_HAVE_SDL

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchKit.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/TransformCache.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/SdlPresenter.hpp"

namespace {

using dk::bench::Median;
using dk::bench::QuietHost;

enum Layout { kFlat = 0, kMixedDepth = 1, kNoMasks = 2 };

// The see-through pair's alpha: every sprite blends, none covers.
constexpr float kTranslucent = 0.8f;

std::unique_ptr<dk::sdl::SdlPresenter>& Presenter() {
  static std::unique_ptr<dk::sdl::SdlPresenter> p;
  return p;
}

// The shared offscreen presenter, made on first use; nullptr (the benchmark
// skipped with the reason) when no GL ES driver starts.
dk::sdl::SdlPresenter* OffscreenPresenter(benchmark::State& state) {
  auto& presenter = Presenter();
  if (!presenter) {
    std::string why;
    presenter = dk::sdl::SdlPresenter::Create(dk::sdl::SdlPresenter::Mode::Offscreen, why);
    if (!presenter) state.SkipWithError(("no offscreen GL ES driver: " + why).c_str());
  }
  return presenter.get();
}

// A 600x900 framebuffer to draw into, on the presenter's context.
bool OffscreenTarget(benchmark::State& state, dk::sdl::SdlPresenter& presenter,
                     dk::gl::Framebuffer& fbo, dk::gl::RenderTarget& target) {
  presenter.window().MakeCurrent();
  std::string error;
  if (!fbo.Ensure(600, 900, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  target = {fbo.id(), 0, 0, 600, 900};
  return true;
}

// 10,000 sprites over ten sorting orders; with masks, a quarter are visible
// inside and a quarter outside four masks whose ranges split the orders.
void Populate(dk::Host& host, Layout layout, float alpha = 1) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-2.9f, 2.9f), y(-4.4f, 4.4f), z(-5, 5);
  const char* sprites[] = {"shapes/square", "shapes/circle", "shapes/cupcake", "shapes/stripes"};
  dk::World& w = host.world();
  dk::ObjectRef parent = w.Create("Crowd");
  for (int i = 0; i < 10000; ++i) {
    dk::ObjectRef o = w.Create("sprite", parent);
    o.SetLocalPosition({x(rng), y(rng), layout == kMixedDepth ? z(rng) : 0});
    auto& r = o.AddComponent<dk::SpriteRenderer>();
    r.sprite = sprites[i % 4];
    r.size = {0.25f, 0.25f};
    r.sortingOrder = int(rng() % 10);
    r.color = {float(rng() % 256) / 255, float(rng() % 256) / 255, 1, alpha};
    if (layout != kNoMasks && i % 4 == 1)
      r.maskInteraction = dk::MaskInteraction::VisibleInsideMask;
    if (layout != kNoMasks && i % 4 == 2)
      r.maskInteraction = dk::MaskInteraction::VisibleOutsideMask;
  }
  if (layout == kNoMasks) return;
  const float mx[] = {-1.5f, 1.5f, -1.5f, 1.5f}, my[] = {2.2f, 2.2f, -2.2f, -2.2f};
  for (int m = 0; m < 4; ++m) {
    dk::ObjectRef o = w.Create("mask");
    o.SetPosition({mx[m], my[m], 0});
    auto& mask = o.AddComponent<dk::SpriteMask>();
    mask.sprite = "shapes/circle";
    mask.size = {2.8f, 2.8f};
    mask.customRange = m < 2;
    mask.backSortingOrder = m == 0 ? 0 : 5;
    mask.frontSortingOrder = m == 0 ? 4 : 9;
  }
}

// Times `frame` (which draws and waits for the GPU) over the state's
// iterations; the median goes into the counters.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame) {
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    frame();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = Median(ms);
}

// `moving`: a tenth of the sprites step along between frames, so no frame
// repeats the one before.
void RenderSprites(benchmark::State& state, Layout layout, bool moving = false, float alpha = 1) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  auto owned = QuietHost(DK_BENCH_RENDER_CONTENT);
  dk::Host& host = *owned;
  host.LoadSceneNow("Empty");
  Populate(host, layout, alpha);
  host.Frame(1.0f / 60);
  dk::gl::Framebuffer fbo;
  dk::gl::RenderTarget target;
  if (!OffscreenTarget(state, *presenter, fbo, target)) return;
  dk::gl::FrameStats stats = presenter->renderer().Draw(host, target);  // rasterise once
  dk::gl::gl.Finish();
  std::vector<dk::ObjectRef> movers;
  if (moving)
    for (dk::Component* c : host.world().ComponentsOf(dk::TypeOf<dk::SpriteRenderer>()))
      if (movers.size() < 1000) movers.push_back(c->gameObject());
  int frame = 0;
  TimeFrames(state, [&] {
    float step = (++frame % 2 ? 0.01f : -0.01f);
    for (dk::ObjectRef o : movers) o.SetLocalPosition(o.LocalPosition() + dk::Vec3{step, 0, 0});
    stats = presenter->renderer().Draw(host, target);
    dk::gl::gl.Finish();
  });
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["drawables"] = stats.items;
  state.counters["culled"] = stats.culled;
}

void BM_Sprites10k_Ours(benchmark::State& state) {
  RenderSprites(state, kNoMasks);
  state.SetLabel("10k sprites, no masks (what SDL's renderer can draw)");
}
void BM_Sprites10kTranslucent_Ours(benchmark::State& state) {
  RenderSprites(state, kNoMasks, false, kTranslucent);
  state.SetLabel("10k sprites at alpha 0.8, nothing covered");
}
void BM_Sprites10kMoving_Ours(benchmark::State& state) {
  RenderSprites(state, kNoMasks, true);
  state.SetLabel("10k sprites, no masks, a tenth moving every frame");
}
void BM_Sprites10kMasked_Ours(benchmark::State& state) {
  RenderSprites(state, kFlat);
  state.SetLabel("10k sprites, 4 masks, flat");
}
void BM_Sprites10kMixedDepth_Ours(benchmark::State& state) {
  RenderSprites(state, kMixedDepth);
  state.SetLabel("10k sprites, 4 masks, mixed depths");
}

// The atlas page the sprites use, read back from GL as an RGBA surface.
SDL_Surface* ReadPage(const dk::gl::AtlasRegion& r, int size) {
  using dk::gl::gl;
  GLuint fb = 0;
  gl.GenFramebuffers(1, &fb);
  gl.BindFramebuffer(GL_FRAMEBUFFER, fb);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.texture, 0);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) gl.ReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.DeleteFramebuffers(1, &fb);
  return s;
}

// The peer: SDL_RenderGeometry with SDL's GL ES 2 renderer, into a 600 × 900
// target texture. It gets the sprites' world placement, colours and atlas
// corners already sorted into draw order, and each frame only turns them
// into pixel vertices, queues them in one call and waits for the GPU.
void SdlRenderSprites(benchmark::State& state, float alpha) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  auto owned = QuietHost(DK_BENCH_RENDER_CONTENT);
  dk::Host& host = *owned;
  host.LoadSceneNow("Empty");
  Populate(host, kNoMasks, alpha);
  host.Frame(1.0f / 60);
  presenter->window().MakeCurrent();

  struct Sprite {
    int order;
    float z;
    uint64_t seq;
    float x, y, hw, hh;
    SDL_Color color;
    float u0, v0, u1, v1;
  };
  std::vector<Sprite> sprites;
  dk::gl::SpriteLibrary& lib = presenter->renderer().sprites();
  lib.SetContentDir(DK_BENCH_RENDER_CONTENT);
  lib.SetDensity(100);
  dk::gl::AtlasRegion page;
  dk::gl::TransformCache transforms;
  transforms.Begin(host.world());
  for (dk::Component* c : host.world().ComponentsOf(dk::TypeOf<dk::SpriteRenderer>())) {
    auto& r = static_cast<dk::SpriteRenderer&>(*c);
    const dk::gl::SpriteInfo& info = lib.Get(r.sprite);
    page = info.region;
    const dk::gl::Affine& m = transforms.Get(c->gameObject());
    auto byte = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    sprites.push_back(
        {r.sortingOrder, m.origin.z, transforms.Order(c->gameObject()), m.origin.x, m.origin.y,
         r.size.x / 2, r.size.y / 2,
         SDL_Color{byte(r.color.r), byte(r.color.g), byte(r.color.b), byte(r.color.a)},
         info.region.u0, info.region.v0, info.region.u1, info.region.v1});
  }
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });
  SDL_Surface* pixels = ReadPage(page, lib.atlas().pageSize());

  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_Window* window =
      SDL_CreateWindow("peer", 0, 0, 600, 900, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* sdl =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  SDL_Texture* target =
      sdl ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 600, 900)
          : nullptr;
  SDL_Texture* atlas = sdl && pixels ? SDL_CreateTextureFromSurface(sdl, pixels) : nullptr;
  if (pixels) SDL_FreeSurface(pixels);
  if (!target || !atlas) {
    state.SkipWithError(
        (std::string("SDL's GL ES renderer does not start: ") + SDL_GetError()).c_str());
  } else {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(std::string("10k sprites") + (alpha < 1 ? " at alpha 0.8" : "") +
                   " through SDL_RenderGeometry on " + info.name);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);  // filtered like our atlas
    SDL_SetRenderTarget(sdl, target);
    std::vector<SDL_Vertex> verts(sprites.size() * 4);
    std::vector<int> indices;
    for (int i = 0; i < int(sprites.size()); ++i)
      for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + k);
    // Camera: 6 × 9 world units on 600 × 900 pixels, y up.
    const float ppu = 100, cx = 300, cy = 450;
    auto frame = [&] {
      for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        float x0 = cx + (s.x - s.hw) * ppu, x1 = cx + (s.x + s.hw) * ppu;
        float y0 = cy - (s.y - s.hh) * ppu, y1 = cy - (s.y + s.hh) * ppu;
        SDL_Vertex* v = &verts[4 * i];
        v[0] = {{x0, y0}, s.color, {s.u0, s.v1}};
        v[1] = {{x1, y0}, s.color, {s.u1, s.v1}};
        v[2] = {{x1, y1}, s.color, {s.u1, s.v0}};
        v[3] = {{x0, y1}, s.color, {s.u0, s.v0}};
      }
      SDL_SetRenderDrawColor(sdl, 250, 240, 245, 255);
      SDL_RenderClear(sdl);
      SDL_RenderGeometry(sdl, atlas, verts.data(), int(verts.size()), indices.data(),
                         int(indices.size()));
      SDL_RenderFlush(sdl);
      dk::gl::gl.Finish();  // SDL's context is the current one now
    };
    frame();
    TimeFrames(state, frame);
    state.counters["draw_calls"] = 1;
    state.counters["drawables"] = double(sprites.size());
  }
  if (atlas) SDL_DestroyTexture(atlas);
  if (target) SDL_DestroyTexture(target);
  if (sdl) SDL_DestroyRenderer(sdl);
  if (window) SDL_DestroyWindow(window);
  presenter->window().MakeCurrent();
}

void BM_Sprites10k_SdlRenderer(benchmark::State& state) {
  SdlRenderSprites(state, 1);
}
void BM_Sprites10kTranslucent_SdlRenderer(benchmark::State& state) {
  SdlRenderSprites(state, kTranslucent);
}

BENCHMARK(BM_Sprites10k_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Sprites10k_SdlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Sprites10kTranslucent_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
BENCHMARK(BM_Sprites10kTranslucent_SdlRenderer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
BENCHMARK(BM_Sprites10kMoving_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Sprites10kMasked_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Sprites10kMixedDepth_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Every scene of the shipped build order, a second in: its draw calls per
// frame (the budget is 30) and its frame time.
std::unique_ptr<dk::Host> ShippedHost() {
  return QuietHost(DK_BENCH_SHIPPED_CONTENT);
}

// Draws the host's frame once, then once per iteration, each time waiting
// for the GPU; reports the draw calls and drawables.
void DrawEachIteration(benchmark::State& state, dk::sdl::SdlPresenter& presenter, dk::Host& host) {
  dk::gl::Framebuffer fbo;
  dk::gl::RenderTarget target;
  if (!OffscreenTarget(state, presenter, fbo, target)) return;
  dk::gl::FrameStats stats = presenter.renderer().Draw(host, target);
  dk::gl::gl.Finish();
  for (auto _ : state) {
    stats = presenter.renderer().Draw(host, target);
    dk::gl::gl.Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["drawables"] = stats.items;
}

void BM_ShippedScene(benchmark::State& state) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  auto host = ShippedHost();
  const std::string scene = host->buildOrder()[size_t(state.range(0))];
  state.SetLabel(scene);
  host->LoadSceneNow(scene);
  host->RunFrames(60, 1.0f / 60);
  DrawEachIteration(state, *presenter, *host);
}

// "0.Mixing", the busiest kitchen, at its busiest moments: the flour's
// stream half uncovered, then the mixer running with the batter swirling.
void BM_MixingMoments(benchmark::State& state) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  auto host = ShippedHost();
  host->LoadSceneNow("0.Mixing");
  host->RunFrames(60, 1.0f / 60);
  if (state.range(0) == 0) {
    dk::ObjectRef::Find("Floor").SetPosition(dk::ObjectRef::Find("bowl").Position());
    host->RunFrames(150, 1.0f / 60);
    state.SetLabel("pouring");
  } else {
    dk::ObjectRef mixer = dk::ObjectRef::Find("MixerSlot1").Child(0);
    mixer.SetActive(true);
    host->RunFrames(1, 1.0f / 60);
    dk::Camera* cam = dk::Camera::Main();
    host->input().SetPointer(true, cam->WorldToScreen(mixer.Position()));
    host->RunFrames(90, 1.0f / 60);
    state.SetLabel("mixing");
  }
  DrawEachIteration(state, *presenter, *host);
}
BENCHMARK(BM_MixingMoments)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // One run per scene of the build order, however many content has.
  size_t scenes = 0;
  try {
    scenes = dk::ContentStore(DK_BENCH_SHIPPED_CONTENT).LoadBuildOrder().size();
  } catch (const dk::ContentError& e) {
    std::fprintf(stderr, "bench_render: shipped scenes skipped: %s\n", e.what());
  }
  benchmark::RegisterBenchmark("BM_ShippedScene", BM_ShippedScene)
      ->DenseRange(0, int(scenes) - 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Presenter().reset();  // GL objects go while the context still lives
  return 0;
}

#else

int main() {
  std::puts("bench_render: built without the desktop backend (SDL2/GLES); nothing to measure");
  return 0;
}

#endif
