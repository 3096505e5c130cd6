/*
 * Works out each spark from the emitter's elapsed time, its index and a seed, and stores nothing
 * between frames. ForEachSpark finds a spark's cycle and age, rolls its dice afresh from the same
 * hash, and places it by formula, so skipped frames do no harm.
 */
#include "platform/gl/Particles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprites.hpp"

namespace dk::gl {

namespace {

// The first entry is the fallback for unknown names, so keep burst there.
const ParticlePreset kPresets[] = {
    // name       spread  life  dir   cone  gravity shape             confetti fade
    {"burst", false, 0.7f, 90, 360, -1.0f, SparkShape::Soft, false, true},
    {"stream", true, 0.8f, 90, 40, -2.0f, SparkShape::Soft, false, true},
    {"confetti", false, 1.6f, 90, 110, -4.0f, SparkShape::Flake, true, false},
    {"crumbs", false, 0.9f, 90, 140, -9.0f, SparkShape::Soft, false, false},
};

const Color kConfetti[] = {{1.0f, 0.55f, 0.7f, 1}, {0.55f, 0.8f, 1.0f, 1}, {1.0f, 0.85f, 0.4f, 1},
                           {0.6f, 0.9f, 0.6f, 1},  {0.8f, 0.65f, 1.0f, 1}, {1.0f, 0.65f, 0.45f, 1}};

// Zero hashes to zero, which is why Dice adds a constant before each mix.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Five independent numbers in [0, 1) for one spark of one cycle.
struct Dice {
  uint32_t state;
  float Next() {
    state = Hash(state + 0x9e3779b9U);
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return float(state >> 8) / 16777216.0f;
  }
};

}  // namespace

const ParticlePreset& FindPreset(std::string_view name) {
  for (const ParticlePreset& p : kPresets)
    if (name == p.name) return p;
  return kPresets[0];
}

void ForEachSpark(const ParticleEmitter& e, Vec2 origin, uint32_t seed,
                  const std::function<void(const Spark&)>& out) {
  if (!e.IsPlaying() || e.ShownCount() <= 0) return;
  const ParticlePreset& p = FindPreset(e.preset);
  const float t = e.elapsed();
  // The floor keeps the division by the period away from zero.
  const float period = std::max(e.Seconds(), 0.05f);
  const int n = std::min(e.ShownCount(), 4096);
  for (int i = 0; i < n; ++i) {
    // With a period of 2 and four sparks they start at 0, 0.5, 1 and 1.5 seconds.
    float emitAt = p.spread ? period * float(i) / float(n) : 0.0f;
    if (t < emitAt) continue;
    // A looping emitter repeats its pattern every period.
    int cycle = e.loop ? int((t - emitAt) / period) : 0;
    float age = t - emitAt - float(cycle) * period;
    if (age >= p.life) continue;
    // The cycle is part of the hash, so each repeat looks different while a spark keeps its
    // numbers throughout one cycle. The order of the draws below fixes which number means what.
    Dice d{Hash(seed ^ Hash(uint32_t(i) * 2654435761U ^ uint32_t(cycle) * 40503U))};
    float angle = (p.direction + (d.Next() - 0.5f) * p.cone) * 3.14159265f / 180.0f;
    float speed = e.speed * (0.45f + 0.55f * d.Next());
    float size = e.size * (0.7f + 0.6f * d.Next());
    Spark s;
    s.position = {origin.x + std::cos(angle) * speed * age,
                  origin.y + std::sin(angle) * speed * age + 0.5f * p.gravity * age * age};
    s.shape = p.shape;
    s.size = size;
    s.angle = d.Next() * 6.2831853f + age * 6.0f;
    s.color = p.confettiColors ? kConfetti[int(d.Next() * 6) % 6] : e.color;
    float left = 1.0f - age / p.life;
    // Without fade, alpha stays full until the last quarter of the life: for 1.6 seconds, age 1.4
    // leaves 0.125 and half the alpha.
    s.color.a *= p.fade ? left : std::min(1.0f, left * 4);  // fade out, or pop out at the end
    out(s);
  }
}

}  // namespace dk::gl
