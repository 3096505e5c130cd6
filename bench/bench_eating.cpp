// An end screen after a long meal: the shipped unicorn end scene with
// 10,000 bites taken (each a mask with its bitten edge, plus crumbs). The
// headless frame while the crumbs still fly and once they have gone, and,
// with the desktop backend, the rendered frame's time and draw calls, after
// 0 to 10,000 bites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "eating/FinalScene.hpp"
#include "platform/host/Host.hpp"
#include "platform/script/HandlerBinding.hpp"

#ifdef DK_HAVE_SDL
#include "platform/gl/GlApi.hpp"
#include "platform/sdl/SdlPresenter.hpp"
#endif

#include "BenchKit.hpp"

namespace {

using dk::bench::Median;

// The end screen of "4.Topping", eating begun, with `bites` bites over the cake.
void LongMeal(dk::Host& host, int bites = 10000) {
  host.log().echo = false;
  host.LoadBuildOrder();
  host.LoadSceneNow("4.Topping");
  host.RunFrames(5, 1.0f / 60);
  dk::CallHandler(dk::ObjectRef::Find("Toppings"), "Next1");
  host.RunFrames(90, 1.0f / 60);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-1.6f, 1.6f), y(-1.8f, 1.0f);
  dk::game::FinalScene maker;
  for (int i = 0; i < bites; ++i) maker.AddMask(x(rng), y(rng));
  host.Frame(1.0f / 60);
}

// Arg 0: the frames right after the meal, crumbs still flying (one second of
// frames); arg 1: once every crumb has gone and only the bites stay.
void BM_EndSceneHeadlessFrame(benchmark::State& state) {
  dk::HostConfig cfg;
  cfg.contentDir = DK_SHIPPED_CONTENT;
  dk::Host host(cfg);
  LongMeal(host);
  if (state.range(0) == 1) host.RunFrames(120, 1.0f / 60);
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    host.Frame(1.0f / 60);
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_us"] = Median(us);
  state.counters["objects"] = double(host.world().ObjectCount());
  state.SetLabel(state.range(0) ? "10k bites, crumbs gone" : "10k bites, crumbs flying");
}
BENCHMARK(BM_EndSceneHeadlessFrame)->Arg(0)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndSceneHeadlessFrame)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef DK_HAVE_SDL
// The rendered frame (offscreen GL, 600 × 900) of the end screen after
// `bites` bites, crumbs flying or gone: its time and draw calls.
void RenderedEndScene(benchmark::State& state, int bites, bool crumbsGone, bool baking = true) {
  std::string why;
  auto presenter = dk::sdl::SdlPresenter::Create(dk::sdl::SdlPresenter::Mode::Offscreen, why);
  if (!presenter) {
    state.SkipWithError(("no offscreen GL ES driver: " + why).c_str());
    return;
  }
  {
    dk::HostConfig cfg;
    cfg.contentDir = DK_SHIPPED_CONTENT;
    dk::Host host(cfg);
    LongMeal(host, bites);
    if (crumbsGone) host.RunFrames(120, 1.0f / 60);
    presenter->window().MakeCurrent();
    presenter->renderer().SetBaking(baking);
    dk::gl::Framebuffer fbo;
    std::string error;
    if (!fbo.Ensure(600, 900, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    dk::gl::RenderTarget target{fbo.id(), 0, 0, 600, 900};
    dk::gl::FrameStats stats = presenter->renderer().Draw(host, target);
    dk::gl::gl.Finish();
    std::vector<double> ms;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      host.Frame(1.0f / 60);
      stats = presenter->renderer().Draw(host, target);
      dk::gl::gl.Finish();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["drawables"] = stats.items;
    state.counters["median_ms"] = Median(ms);
    state.SetLabel(std::to_string(bites) +
                   (crumbsGone ? " bites, crumbs gone" : " bites, crumbs flying"));
  }
}

void BM_EndSceneRendered(benchmark::State& state) {
  RenderedEndScene(state, int(state.range(1)), state.range(0) == 1);
}
BENCHMARK(BM_EndSceneRendered)->Args({0, 10000})->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndSceneRendered)->Args({1, 10000})->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndSceneRendered)->Args({1, 100})->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Eating costs the same however long the meal: each bite is drawn once, when
// it lands, so the frame after 10,000 bites costs what the whole dessert does.
void BM_EatingRendered(benchmark::State& state) {
  RenderedEndScene(state, int(state.range(0)), true);
}
BENCHMARK(BM_EatingRendered)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The same frames with every bite drawn again each frame, as before baking.
void BM_EatingRenderedOneByOne(benchmark::State& state) {
  RenderedEndScene(state, int(state.range(0)), true, false);
}
BENCHMARK(BM_EatingRenderedOneByOne)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
#endif

}  // namespace

BENCHMARK_MAIN();
