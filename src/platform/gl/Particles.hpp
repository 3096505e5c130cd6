// Particles: how an emitter looks. The engine keeps only an emitter's play
// state and elapsed time; the sparks are worked out from those each drawn
// frame (same state, same picture), with one look per preset.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/math/Vec.hpp"

namespace dk {
class ParticleEmitter;
}

namespace dk::gl {

enum class SparkShape { Soft, Flake };  // a soft round dot, or a flat spinning flake

struct Spark {
  Vec2 position;
  float size;   // world units, edge length
  float angle;  // radians
  Color color;
  SparkShape shape;
};

struct ParticlePreset {
  const char* name;
  bool spread;      // emit evenly over the duration (else all at the start)
  float life;       // seconds a spark lives
  float direction;  // degrees, 90 is up
  float cone;       // degrees of spread around the direction
  float gravity;    // units/s² (down is negative)
  SparkShape shape;
  bool confettiColors;
  bool fade;
};

// The preset named `name`; unknown names fall back to "burst".
const ParticlePreset& FindPreset(std::string_view name);

// Calls `out` for every spark alive at the emitter's elapsed time, emitted from
// `origin`. `seed` varies the pattern between emitters and between plays.
void ForEachSpark(const ParticleEmitter& e, Vec2 origin, uint32_t seed,
                  const std::function<void(const Spark&)>& out);

}  // namespace dk::gl
