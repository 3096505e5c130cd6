// Piping costs: the cream line's mesh for 10,000 points (built on the CPU),
// the same line drawn offscreen (median frame and draw calls), and a headless
// frame of the heaviest creaming scene while a finger pipes along a guide.
// The drawn benches run twice: as the game draws (settled strokes kept as
// pictures) and, as the peer, with every line's mesh drawn each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/camera/Camera.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"

#ifdef DK_HAVE_SDL
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/LineMesh.hpp"
#include "platform/sdl/SdlPresenter.hpp"
#endif

#include "BenchKit.hpp"

namespace {

constexpr int kPoints = 10000;

// A child's stroke: waves back and forth across the cake, a point per frame.
std::vector<dk::Vec3> Stroke(int n) {
  std::vector<dk::Vec3> p(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = float(i) / float(n);
    p[size_t(i)] = {2.4f * std::sin(t * 40), -1.5f + 3 * t + 0.2f * std::sin(t * 400), 0};
  }
  return p;
}

#ifdef DK_HAVE_SDL
// An offscreen GL presenter and a quiet host on the render content's empty
// scene: what the drawn-line benches start from.
struct OffscreenScene {
  std::string why;
  std::unique_ptr<dk::sdl::SdlPresenter> presenter =
      dk::sdl::SdlPresenter::Create(dk::sdl::SdlPresenter::Mode::Offscreen, why);
  decltype(dk::bench::QuietHost(DK_BENCH_RENDER_CONTENT)) host =
      dk::bench::QuietHost(DK_BENCH_RENDER_CONTENT);
  dk::gl::Framebuffer fbo;
  OffscreenScene() { host->LoadSceneNow("Empty"); }
  // The 600 × 900 target the bench draws into, with lines kept as pictures
  // or drawn as meshes every frame; nothing (after SkipWithError) when it cannot be made.
  std::optional<dk::gl::RenderTarget> Target(benchmark::State& state, bool pictures) {
    presenter->window().MakeCurrent();
    presenter->renderer().SetLinePictures(pictures);
    std::string error;
    if (!fbo.Ensure(600, 900, error)) {
      state.SkipWithError(error.c_str());
      return std::nullopt;
    }
    return dk::gl::RenderTarget{fbo.id(), 0, 0, 600, 900};
  }
};

void BM_LineMesh10k(benchmark::State& state) {
  std::vector<dk::Vec2> pts;
  for (dk::Vec3 q : Stroke(kPoints)) pts.push_back(q.xy());
  dk::gl::LineMesh mesh;
  dk::gl::LineStyle style;
  style.startWidth = style.endWidth = 0.32f;
  style.tolerance = 0.001f * float(state.range(0));  // tenths of a pixel at 100 px a unit
  size_t verts = 0, chunks = 0;
  for (auto _ : state) {
    verts = chunks = 0;
    mesh.Build(pts, style, [&](const dk::gl::Vertex*, int nv, const uint16_t*, int) {
      verts += size_t(nv);
      ++chunks;
    });
    benchmark::DoNotOptimize(verts);
  }
  state.counters["vertices"] = double(verts);
  state.counters["chunks"] = double(chunks);
}
BENCHMARK(BM_LineMesh10k)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

// 10k points as the bag leaves them: `lines` copies under a mask, textured.
void DrawCream10k(benchmark::State& state, bool pictures) {
  OffscreenScene scene;
  if (!scene.presenter)
    return state.SkipWithError(("no offscreen GL ES driver: " + scene.why).c_str());
  auto& presenter = scene.presenter;
  dk::Host& host = *scene.host;
  int lines = int(state.range(0));
  std::vector<dk::Vec3> all = Stroke(kPoints);
  dk::ObjectRef mask = host.world().Create("CakeMask");
  mask.AddComponent<dk::SpriteMask>().size = {5, 6};
  for (int l = 0; l < lines; ++l) {
    auto& r = host.world().Create("line").AddComponent<dk::LineRenderer>();
    size_t from = all.size() * size_t(l) / size_t(lines),
           to = all.size() * size_t(l + 1) / size_t(lines);
    r.points.assign(all.begin() + long(from), all.begin() + long(to));
    r.startWidth = r.endWidth = 0.32f;
    r.color = {1, 0.8f, 0.9f, 1};
    r.maskInteraction = dk::MaskInteraction::VisibleInsideMask;
  }
  host.Frame(1.0f / 60);
  const auto made = scene.Target(state, pictures);
  if (!made) return;
  const dk::gl::RenderTarget target = *made;
  dk::gl::FrameStats stats = presenter->renderer().Draw(host, target);
  dk::gl::gl.Finish();
  std::vector<double> us, cpu;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    stats = presenter->renderer().Draw(host, target);
    auto t1 = std::chrono::steady_clock::now();
    dk::gl::gl.Finish();
    cpu.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["pictures"] = stats.linePictures;
  state.counters["median_us"] = dk::bench::Median(us);
  state.counters["submit_us"] = dk::bench::Median(cpu);
  state.SetLabel(std::to_string(lines) + " line copies, 10k points, inside a mask");
}
void BM_DrawCream10k(benchmark::State& state) {
  DrawCream10k(state, true);
}
void BM_DrawCream10k_Meshes(benchmark::State& state) {
  DrawCream10k(state, false);
}
// No line at all: what the rest of the frame costs (the clear and the mask).
BENCHMARK(BM_DrawCream10k)->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_DrawCream10k_Meshes)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A stroke being piped: N points down, then one more each frame, drawn
// offscreen. It should cost what the newest point costs, whatever N.
void CreamGrowing(benchmark::State& state, bool pictures) {
  OffscreenScene scene;
  if (!scene.presenter)
    return state.SkipWithError(("no offscreen GL ES driver: " + scene.why).c_str());
  auto& presenter = scene.presenter;
  dk::Host& host = *scene.host;
  const int n = int(state.range(0));
  // Waves across the cake, a small step a frame, as a finger leaves them.
  auto at = [](int i) {
    float t = float(i) * 1e-4f;
    return dk::Vec3{2.4f * std::sin(t * 4),
                    -1.5f + 3 * std::fmod(t, 1.0f) + 0.2f * std::sin(float(i) * 0.04f), 0};
  };
  auto& r = host.world().Create("line").AddComponent<dk::LineRenderer>();
  for (int i = 0; i < n; ++i) r.points.push_back(at(i));
  r.startWidth = r.endWidth = 0.32f;
  r.color = {1, 0.8f, 0.9f, 1};
  host.Frame(1.0f / 60);
  const auto made = scene.Target(state, pictures);
  if (!made) return;
  const dk::gl::RenderTarget target = *made;
  presenter->renderer().Draw(host, target);
  dk::gl::gl.Finish();
  int next = n;
  std::vector<double> us;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    r.points.push_back(at(next++));
    presenter->renderer().Draw(host, target);
    dk::gl::gl.Finish();
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_us"] = dk::bench::Median(us);
}
void BM_CreamGrowing(benchmark::State& state) {
  CreamGrowing(state, true);
}
void BM_CreamGrowing_Meshes(benchmark::State& state) {
  CreamGrowing(state, false);
}
BENCHMARK(BM_CreamGrowing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CreamGrowing_Meshes)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);
#endif

// The heaviest creaming scene (seven guides, two bags) while the first bag
// pipes back and forth along its guide, one headless frame per iteration.
void BM_CreamingTraceFrame(benchmark::State& state) {
  auto owned = dk::bench::QuietHost(DK_SHIPPED_CONTENT);
  dk::Host& host = *owned;
  host.LoadSceneNow("2.SCreaming");
  host.RunFrames(5, 1.0f / 60);
  dk::Camera* cam = dk::Camera::Main();
  dk::ObjectRef bag = dk::ObjectRef::Find("PipingBag");
  dk::Vec3 grab = bag.Position() + dk::Vec3{0.7f, 1.4f, 0};
  host.input().SetPointer(true, cam->WorldToScreen(grab));
  host.Frame(1.0f / 60);
  // Over the cake near the first guide, but off its boxes, so the pass stays open.
  dk::Vec3 tipToGrab = grab - bag.Position();
  int frame = 0;
  for (auto _ : state) {
    float t = float(frame++ % 240) / 240;
    float x = -1.7f + 1.9f * (t < 0.5f ? 2 * t : 2 - 2 * t);
    dk::Vec3 tip{x, -0.95f, 0};
    host.input().SetPointer(true, cam->WorldToScreen(tip + tipToGrab));
    host.Frame(1.0f / 60);
  }
  int points = 0;
  dk::ObjectRef lines = dk::ObjectRef::Find("Lines");
  for (int i = 0; i < lines.ChildCount(); ++i)
    if (auto* r = lines.Child(i).GetComponent<dk::LineRenderer>()) points += r->positionCount();
  state.counters["line_points"] = points;
}
BENCHMARK(BM_CreamingTraceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
