// Renderer costs, offscreen at 600 × 900: draw calls per frame and the median
// frame time (collect, sort, batch, draw and wait for the GPU) for 10,000
// sprites from one atlas under four sprite masks with sorting ranges.
#include <benchmark/benchmark.h>

#include <cstdio>

#ifdef DK_HAVE_SDL

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/camera/Camera.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/GlApi.hpp"
#include "platform/sdl/SdlPresenter.hpp"

namespace {

enum Layout { kFlat = 0, kMixedDepth = 1, kNoMasks = 2 };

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
                     dk::sdl::Framebuffer& fbo, dk::sdl::RenderTarget& target) {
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
void Populate(dk::Host& host, Layout layout) {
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
    r.color = {float(rng() % 256) / 255, float(rng() % 256) / 255, 1, 1};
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

void BM_Render10kSprites(benchmark::State& state) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  dk::HostConfig cfg;
  cfg.contentDir = DK_BENCH_RENDER_CONTENT;
  dk::Host host(cfg);
  host.log().echo = false;
  host.LoadBuildOrder();
  host.LoadSceneNow("Empty");
  Populate(host, Layout(state.range(0)));
  host.Frame(1.0f / 60);
  dk::sdl::Framebuffer fbo;
  dk::sdl::RenderTarget target;
  if (!OffscreenTarget(state, *presenter, fbo, target)) return;
  dk::sdl::FrameStats stats = presenter->renderer().Draw(host, target);  // rasterise once
  dk::sdl::gl.Finish();
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    stats = presenter->renderer().Draw(host, target);
    dk::sdl::gl.Finish();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["drawables"] = stats.items;
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  const char* names[] = {"10k sprites, 4 masks, flat", "10k sprites, 4 masks, mixed depths",
                         "10k sprites, no masks"};
  state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_Render10kSprites)
    ->Arg(kFlat)
    ->Arg(kMixedDepth)
    ->Arg(kNoMasks)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// Every scene of the shipped build order, a second in: its draw calls per
// frame (the budget is 30) and its frame time.
void BM_ShippedScene(benchmark::State& state) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  dk::HostConfig cfg;
  cfg.contentDir = DK_BENCH_SHIPPED_CONTENT;
  dk::Host host(cfg);
  host.log().echo = false;
  host.LoadBuildOrder();
  const std::string scene = host.buildOrder()[size_t(state.range(0))];
  state.SetLabel(scene);
  host.LoadSceneNow(scene);
  host.RunFrames(60, 1.0f / 60);
  dk::sdl::Framebuffer fbo;
  dk::sdl::RenderTarget target;
  if (!OffscreenTarget(state, *presenter, fbo, target)) return;
  dk::sdl::FrameStats stats = presenter->renderer().Draw(host, target);
  dk::sdl::gl.Finish();
  for (auto _ : state) {
    stats = presenter->renderer().Draw(host, target);
    dk::sdl::gl.Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["drawables"] = stats.items;
}

// "0.Mixing", the busiest kitchen, at its busiest moments: the flour's
// stream half uncovered, then the mixer running with the batter swirling.
void BM_MixingMoments(benchmark::State& state) {
  dk::sdl::SdlPresenter* presenter = OffscreenPresenter(state);
  if (!presenter) return;
  dk::HostConfig cfg;
  cfg.contentDir = DK_BENCH_SHIPPED_CONTENT;
  dk::Host host(cfg);
  host.log().echo = false;
  host.LoadBuildOrder();
  host.LoadSceneNow("0.Mixing");
  host.RunFrames(60, 1.0f / 60);
  if (state.range(0) == 0) {
    dk::ObjectRef::Find("Floor").SetPosition(dk::ObjectRef::Find("bowl").Position());
    host.RunFrames(150, 1.0f / 60);
    state.SetLabel("pouring");
  } else {
    dk::ObjectRef mixer = dk::ObjectRef::Find("MixerSlot1").Child(0);
    mixer.SetActive(true);
    host.RunFrames(1, 1.0f / 60);
    dk::Camera* cam = dk::Camera::Main();
    host.input().SetPointer(true, cam->WorldToScreen(mixer.Position()));
    host.RunFrames(90, 1.0f / 60);
    state.SetLabel("mixing");
  }
  dk::sdl::Framebuffer fbo;
  dk::sdl::RenderTarget target;
  if (!OffscreenTarget(state, *presenter, fbo, target)) return;
  dk::sdl::FrameStats stats = presenter->renderer().Draw(host, target);
  dk::sdl::gl.Finish();
  for (auto _ : state) {
    stats = presenter->renderer().Draw(host, target);
    dk::sdl::gl.Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["drawables"] = stats.items;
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
