// Trigger step cost: one fixed physics step over N colliders scattered at a
// constant density (each box meets a few neighbours), a tenth of them moved
// each step. Ours in the 2D and the 3D world, and Box2D's `Step` on the very
// same boxes in the same run (sensors on dynamic bodies that never sleep, so
// it re-checks every pair; ours re-checks what moved). The cost per collider should stay
// flat as N grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/physics/Triggers.hpp"

#ifdef DK_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

struct Placed {
  float x, y, degrees;
};

// N unit boxes, about two boxes' worth of area each: a handful of overlaps
// per box; every fourth is turned.
std::vector<Placed> Scatter(int n) {
  const float side = std::sqrt(float(n) * 2.0f);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> at(0, side), turn(0, 90);
  std::vector<Placed> out;
  for (int i = 0; i < n; ++i) {
    float x = at(rng), y = at(rng);
    out.push_back({x, y, i % 4 == 0 ? turn(rng) : 0.0f});
  }
  return out;
}

// The step's motion: a tenth of the boxes, to and fro.
template <class Move>
void MoveTenth(int tick, int n, Move&& move) {
  float dx = (tick / 10) % 2 ? 0.05f : -0.05f;
  for (int i = tick % 10; i < n; i += 10) move(i, dx);
}

void Report(benchmark::State& state, size_t pairs, int n) {
  state.counters["pairs"] = double(pairs);
  state.counters["ns_per_collider"] = benchmark::Counter(
      double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

template <class Box>
void TriggerStepOurs(benchmark::State& state) {
  dk::Host host;
  host.log().echo = false;
  const int n = int(state.range(0));
  std::vector<dk::ObjectRef> objects;
  for (const Placed& p : Scatter(n)) {
    dk::ObjectRef o = host.world().Create("box");
    o.SetPosition({p.x, p.y, 0});
    if (p.degrees != 0) o.SetEulerAngles({0, 0, p.degrees});
    o.AddComponent<Box>();
    objects.push_back(o);
  }
  dk::TriggerWorld triggers;
  int tick = 0;
  for (auto _ : state) {
    MoveTenth(++tick, n, [&](int i, float dx) {
      dk::Vec3 p = objects[size_t(i)].Position();
      objects[size_t(i)].SetPosition({p.x + dx, p.y, p.z});
    });
    triggers.Step(host.world());
  }
  Report(state, triggers.PairCount2D() + triggers.PairCount3D(), n);
}

void BM_Trigger2D_Ours(benchmark::State& state) {
  TriggerStepOurs<dk::BoxCollider2D>(state);
}
void BM_Trigger3D_Ours(benchmark::State& state) {
  TriggerStepOurs<dk::BoxCollider3D>(state);
}

BENCHMARK(BM_Trigger2D_Ours)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

#ifdef DK_HAVE_BOX2D
void BM_Trigger2D_Box2D(benchmark::State& state) {
  const int n = int(state.range(0));
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  std::vector<b2Body*> bodies;
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  for (const Placed& p : Scatter(n)) {
    b2BodyDef def;
    def.type = b2_dynamicBody;  // a sensor only reports against a dynamic body
    def.position.Set(p.x, p.y);
    def.angle = p.degrees * b2_pi / 180;
    def.allowSleep = false;
    def.gravityScale = 0;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fix;
    fix.shape = &box;
    fix.isSensor = true;
    fix.density = 1;
    body->CreateFixture(&fix);
    bodies.push_back(body);
  }
  int tick = 0;
  for (auto _ : state) {
    MoveTenth(++tick, n, [&](int i, float dx) {
      b2Body* b = bodies[size_t(i)];
      b2Vec2 p = b->GetPosition();
      b->SetTransform(b2Vec2(p.x + dx, p.y), b->GetAngle());
    });
    world.Step(0.02f, 8, 3);
  }
  size_t touching = 0;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
  Report(state, touching, n);
}
BENCHMARK(BM_Trigger2D_Box2D)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
#endif

BENCHMARK(BM_Trigger3D_Ours)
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
  Report(state, triggers.PairCount2D(), n);
}
BENCHMARK(BM_TriggerStepOneObjectManyColliders)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
