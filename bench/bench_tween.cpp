// Tween costs against tweeny in the same run: per-frame updates of many float
// and position tweens, and tween starts with their heap allocations. Pairs
// differ only in the Ours/Tweeny part of the name.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// tweeny needs the fixed-width integers before its own headers.
#include <tweeny/tweeny.h>

#include "platform/host/Host.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenService.hpp"

// ---- a counting allocator: every global new goes through here ----
// The replacements pair malloc with free on purpose; GCC's check sees the
// inlined new/delete pair as mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counts calls, not bytes. The array forms of new forward to the scalar ones, so each request adds
// exactly one. Relaxed order is enough because the benchmarks only subtract two readings of the
// total.
std::atomic<uint64_t> g_allocs{0};
}

void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, so a zero-byte request asks for one byte and null can only mean
  // failure.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  size_t al = size_t(a);
  // aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 20 bytes
  // at alignment 16 gives (20 + 15) / 16 * 16 = 32.
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return operator new(n, a);
}
// free() takes memory from both malloc and aligned_alloc, and null too, so all the delete forms
// share the same body.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace {

constexpr float kDt = 1.0f / 60;
// A frame of 1/60 s is about 16.67 ms, so the two sides advance by slightly different times; what
// is compared is the cost of a step, not the values reached.
constexpr int32_t kDtMs = 16;  // tweeny steps in whole milliseconds
// As milliseconds this is 1e9, which still fits the int32_t that tweeny's during() is given (limit
// about 2.147e9). At 16 ms a step it lasts 62.5 million steps.
constexpr float kLong = 1e6f;  // seconds: no tween ends during a run

dk::Host& QuietHost() {
  // Built on the first call and never deleted, so the one host is shared by all benchmarks here
  // and outlives them.
  static dk::Host* host = [] {
    auto* h = new dk::Host();
    h->log().echo = false;
    return h;
  }();
  return *host;
}

dk::tween::TweenService& Service() {
  // Builds the host on first use, before the current service is asked for.
  QuietHost();
  return *dk::tween::TweenService::Current();
}

// Time per item of the `n` each iteration handles, as the counter `name`.
void PerItem(benchmark::State& state, int n, const char* name) {
  // The flags multiply n by the iteration count, divide by the elapsed time and invert, which
  // gives seconds per item. With n = 64000 and 640 us an iteration that is 10 ns, printed with an
  // SI suffix as 10n.
  state.counters[name] = benchmark::Counter(
      double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void PerTween(benchmark::State& state, int n) {
  PerItem(state, n, "ns_per_tween");
}

// ---- float tweens: each writes its value into an array ----

void BM_Float64k_Ours(benchmark::State& state) {
  const int n = 64000;
  auto& svc = Service();
  // The service is shared and the library may call this function several times to settle on an
  // iteration count, so each run starts by dropping what is left.
  svc.Clear();
  std::vector<float> values(n);
  // Each tween keeps a pointer to its element, so values has its full size before the first start
  // and must not be resized afterwards.
  for (int i = 0; i < n; ++i) dk::Tween::Float(0, 1, kLong, &values[size_t(i)]);
  // Only this loop is timed; starting the tweens above is not part of the result.
  for (auto _ : state) {
    svc.Update(kDt);
    benchmark::DoNotOptimize(values.data());
  }
  PerTween(state, n);
  // The tweens point into values, so they must be gone before the vector is destroyed on return.
  svc.Clear();
}
BENCHMARK(BM_Float64k_Ours)->Unit(benchmark::kMicrosecond);

void BM_Float64k_Tweeny(benchmark::State& state) {
  const int n = 64000;
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(n);
  for (int i = 0; i < n; ++i)
    tweens.push_back(tweeny::from(0.0f)
                         .to(1.0f)
                         .during(int32_t(kLong * 1000))
                         .via(tweeny::easing::quadraticOut));
  std::vector<float> values(n);
  for (auto _ : state) {
    // tweeny has no central update here, so the loop steps each tween and stores the result
    // itself, matching the array writes on the other side.
    for (int i = 0; i < n; ++i) values[size_t(i)] = tweens[size_t(i)].step(kDtMs);
    benchmark::DoNotOptimize(values.data());
  }
  PerTween(state, n);
}
BENCHMARK(BM_Float64k_Tweeny)->Unit(benchmark::kMicrosecond);

// ---- float tweens that hand each value to a callback ----

void BM_FloatCallback64k_Ours(benchmark::State& state) {
  const int n = 64000;
  auto& svc = Service();
  svc.Clear();
  std::vector<float> values(n);
  for (int i = 0; i < n; ++i)
    dk::Tween::Float(0, 1, kLong, [p = &values[size_t(i)]](float v) { *p = v; });
  for (auto _ : state) {
    svc.Update(kDt);
    benchmark::DoNotOptimize(values.data());
  }
  PerTween(state, n);
  svc.Clear();
}
BENCHMARK(BM_FloatCallback64k_Ours)->Unit(benchmark::kMicrosecond);

void BM_FloatCallback64k_Tweeny(benchmark::State& state) {
  const int n = 64000;
  std::vector<float> values(n);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(n);
  for (int i = 0; i < n; ++i)
    tweens.push_back(tweeny::from(0.0f)
                         .to(1.0f)
                         .during(int32_t(kLong * 1000))
                         .via(tweeny::easing::quadraticOut)
                         .onStep([p = &values[size_t(i)]](float v) {
                           *p = v;
                           // tweeny drops a step callback that returns true; false keeps it for
                           // the next frame.
                           return false;
                         }));
  for (auto _ : state) {
    // The returned value is ignored because the callback has already stored it.
    for (auto& t : tweens) t.step(kDtMs);
    benchmark::DoNotOptimize(values.data());
  }
  PerTween(state, n);
}
BENCHMARK(BM_FloatCallback64k_Tweeny)->Unit(benchmark::kMicrosecond);

// ---- position tweens on scene objects ----

std::vector<dk::ObjectRef> MakeObjects(int n) {
  dk::World& w = QuietHost().world();
  // Empties the shared world first, so it holds just these n objects while the loop runs.
  w.Clear();
  std::vector<dk::ObjectRef> objs;
  objs.reserve(size_t(n));
  // Names of their own: the name index is not what is measured here.
  for (int i = 0; i < n; ++i) objs.push_back(w.Create("crumb" + std::to_string(i)));
  return objs;
}

void MoveOurs(benchmark::State& state, int n) {
  auto& svc = Service();
  // Tweens go before the objects they move: MakeObjects() clears the world, and the teardown below
  // keeps the same order.
  svc.Clear();
  auto objs = MakeObjects(n);
  for (auto& o : objs) dk::Tween::Move(o, {3, 4, 0}, kLong);
  for (auto _ : state) svc.Update(kDt);
  PerTween(state, n);
  svc.Clear();
  QuietHost().world().Clear();
}

void MoveTweeny(benchmark::State& state, int n) {
  auto objs = MakeObjects(n);
  std::vector<tweeny::tween<float, float, float>> tweens;
  tweens.reserve(size_t(n));
  for (int i = 0; i < n; ++i)
    tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                         .to(3.0f, 4.0f, 0.0f)
                         .during(int32_t(kLong * 1000))
                         .via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const auto& v = tweens[size_t(i)].step(kDtMs);
      // Writing the position to the scene object is inside the timed loop, so tweeny's side also
      // pays for reaching the scene.
      objs[size_t(i)].SetPosition({v[0], v[1], v[2]});
    }
  }
  PerTween(state, n);
  QuietHost().world().Clear();
}

void BM_Move25k_Ours(benchmark::State& state) {
  MoveOurs(state, 25000);
}
void BM_Move25k_Tweeny(benchmark::State& state) {
  MoveTweeny(state, 25000);
}
void BM_Move50k_Ours(benchmark::State& state) {
  MoveOurs(state, 50000);
}
void BM_Move50k_Tweeny(benchmark::State& state) {
  MoveTweeny(state, 50000);
}
// Two sizes show how the cost grows; ns_per_tween is already divided by n, so the 25k and 50k
// figures compare directly.
BENCHMARK(BM_Move25k_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move25k_Tweeny)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move50k_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move50k_Tweeny)->Unit(benchmark::kMicrosecond);

// ---- starts ----

void AllocsPerStart(benchmark::State& state, uint64_t allocs, int n) {
  // allocs is the sum over all iterations, so it is divided by both n and the iteration count:
  // 128000 allocations in 2 iterations of 64000 starts give 1.
  state.counters["allocs_per_start"] = double(allocs) / double(n) / double(state.iterations());
  PerItem(state, n, "ns_per_start");
}

void BM_Start64k_Ours(benchmark::State& state) {
  const int n = 64000;
  auto& svc = Service();
  svc.Clear();
  std::vector<float> values(n);
  // The handles are discarded and the tweens stay with the service until Clear(). No Update() runs
  // in this benchmark, so the one-second duration never elapses.
  auto startAll = [&] {
    for (int i = 0; i < n; ++i)
      dk::Tween::Float(0, 1, 1, [p = &values[size_t(i)]](float v) {
        *p = v;
      }).SetEase(dk::Ease::OutQuad);
  };
  startAll();  // warm the pool
  svc.Clear();
  uint64_t allocs = 0;
  for (auto _ : state) {
    // The two readings enclose only the starts, so allocations made while clearing are not
    // counted.
    uint64_t before = g_allocs.load(std::memory_order_relaxed);
    startAll();
    allocs += g_allocs.load(std::memory_order_relaxed) - before;
    // Clearing is kept out of the time. It also ends every iteration, so no tween still points
    // into values when the function returns.
    state.PauseTiming();
    svc.Clear();
    state.ResumeTiming();
  }
  AllocsPerStart(state, allocs, n);
}
BENCHMARK(BM_Start64k_Ours)->Unit(benchmark::kMicrosecond);

void BM_Start64k_Tweeny(benchmark::State& state) {
  const int n = 64000;
  std::vector<tweeny::tween<float>> tweens;
  // clear() keeps the capacity, so the vector never grows in the loop and adds nothing to the
  // allocation count.
  tweens.reserve(size_t(n));
  uint64_t allocs = 0;
  for (auto _ : state) {
    uint64_t before = g_allocs.load(std::memory_order_relaxed);
    // Duration and ease match the other side: 1000 ms against 1 s, both quadratic out.
    for (int i = 0; i < n; ++i)
      tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
    allocs += g_allocs.load(std::memory_order_relaxed) - before;
    state.PauseTiming();
    tweens.clear();
    state.ResumeTiming();
  }
  AllocsPerStart(state, allocs, n);
}
BENCHMARK(BM_Start64k_Tweeny)->Unit(benchmark::kMicrosecond);

}  // namespace

// Running with --benchmark_filter=Start64k, for example, measures just that Ours/Tweeny pair.
BENCHMARK_MAIN();
