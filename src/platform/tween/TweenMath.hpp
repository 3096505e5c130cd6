// Small math shared by the tween module's kinds and components. Internal.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dk::tween {

// The shortest signed turn from `a` to `b` degrees, in (-180, 180].
inline float ShortestTurn(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The punch curve on a 0..1 timeline: k half-swings of a sine whose height
// falls linearly to zero, the swings back scaled by `elasticity` (0..1):
//   p(t) = (1 - t) * sin(pi * k * t), times elasticity where the sine is negative.
// p(0) = p(1) = 0, so the value leaves from and lands exactly on the start.
inline float Punch(float t, int k, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  float s = std::sin(std::numbers::pi_v<float> * float(k) * t);
  if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return (1 - t) * s;
}

// Half-swings of a punch: `vibrato` per second, at least one out and one back.
inline int PunchHalfSwings(int vibrato, float duration) {
  return std::max(2, int(float(vibrato) * duration));
}

}  // namespace dk::tween
