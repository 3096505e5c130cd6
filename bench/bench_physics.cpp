// Trigger step cost: one fixed physics step over N colliders scattered at a
// constant density (each box meets a few neighbours), in the 2D and the 3D
// world. The cost per collider should stay flat as N grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/physics/Triggers.hpp"

namespace {

template <class Box>
void BM_TriggerStep(benchmark::State& state) {
  dk::Host host;
  host.log().echo = false;
  const int n = int(state.range(0));
  // About two boxes' worth of area per box: a handful of overlaps each.
  const float side = std::sqrt(float(n) * 2.0f);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> at(0, side), turn(0, 90);
  std::vector<dk::ObjectRef> objects;
  for (int i = 0; i < n; ++i) {
    dk::ObjectRef o = host.world().Create("box");
    o.SetPosition({at(rng), at(rng), 0});
    if (i % 4 == 0) o.SetEulerAngles({0, 0, turn(rng)});  // some turned boxes
    o.AddComponent<Box>();
    objects.push_back(o);
  }
  dk::TriggerWorld triggers;
  int tick = 0;
  for (auto _ : state) {
    // A tenth of the boxes move each step, as dragged things do, to and fro.
    ++tick;
    float dx = (tick / 10) % 2 ? 0.05f : -0.05f;
    for (int i = tick % 10; i < n; i += 10) {
      dk::Vec3 p = objects[size_t(i)].Position();
      objects[size_t(i)].SetPosition({p.x + dx, p.y, p.z});
    }
    triggers.Step(host.world());
  }
  size_t pairs = triggers.PairCount2D() + triggers.PairCount3D();
  state.counters["pairs"] = double(pairs);
  state.counters["ns_per_collider"] = benchmark::Counter(
      double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

BENCHMARK_TEMPLATE(BM_TriggerStep, dk::BoxCollider2D)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK_TEMPLATE(BM_TriggerStep, dk::BoxCollider3D)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// One object carrying many colliders on one spot (a content slip, or a
// generator run wild): its colliders never pair with each other, so the step
// should cost what listing them costs, not what comparing all pairs would.
void BM_TriggerStepOneObjectManyColliders(benchmark::State& state) {
  dk::Host host;
  host.log().echo = false;
  const int n = int(state.range(0));
  dk::ObjectRef o = host.world().Create("crowd");
  for (int i = 0; i < n; ++i) o.AddComponent<dk::BoxCollider2D>();
  dk::ObjectRef other = host.world().Create("visitor");
  other.AddComponent<dk::BoxCollider2D>();
  dk::TriggerWorld triggers;
  for (auto _ : state) triggers.Step(host.world());
  state.counters["pairs"] = double(triggers.PairCount2D());
  state.counters["ns_per_collider"] = benchmark::Counter(
      double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TriggerStepOneObjectManyColliders)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
