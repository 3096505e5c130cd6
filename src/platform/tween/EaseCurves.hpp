// The ease curves as inline functions, so the tween update can inline the
// common ones. Internal to the tween module; scripts use dk::Evaluate.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/tween/Tween.hpp"

namespace dk::tween {

namespace curve {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kBack = 1.70158f;  // the usual 10 % overshoot
// Each half of the in-out curve has half the height, so it takes a larger constant to overshoot
// visibly: 1.70158 * 1.525 is about 2.595.
inline constexpr float kBackInOut = kBack * 1.525f;
inline constexpr float kElasticPeriod = 0.3f;  // of a 0..1 timeline; amplitude 1
inline constexpr float kElasticPeriodInOut = 0.45f;

// Four arcs of one parabola. 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75.
// Each later arc moves t to its own middle and adds its lowest height: 0.75, 0.9375, then
// 0.984375. At t = 1 the last gives 0.015625 + 0.984375 = 1, so changing one constant breaks the
// joins.
inline float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

inline float InElastic(float t, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = p / 4;
  t -= 1;
  return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

inline float OutElastic(float t, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

}  // namespace curve

// Inlined into the tween update: its jump table beats a call per tween.
[[gnu::always_inline]] inline float EvaluateEase(Ease ease, float t) {
  using namespace curve;
  // Expects t in 0..1; beyond that the circ curves take the root of a negative number.
  switch (ease) {
    case Ease::Linear:
    // The flash family with no flash count or period is one flash: linear.
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2 * t * t;
      // Joins the first half at 0.5 and mirrors it: t = 0.75 gives -0.5 * (0.5 * -1.5 - 1) =
      // 0.875.
      return -0.5f * ((2 * t - 1) * (2 * t - 3) - 1);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * (u * u * u + 2);
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      // An even power loses the sign of u, so the quart curves negate it where the cubic and quint
      // ones simply add.
      return -(u * u * u * u - 1);
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = 2 * t - 2;
      return -0.5f * (u * u * u * u - 2);
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * (u * u * u * u * u + 2);
    }
    case Ease::InExpo:
      // Without the test the curve would start at 2^-10, about 0.001, instead of 0; OutExpo has
      // the same gap at its end.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    case Ease::InCirc:
      return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return -0.5f * (std::sqrt(1 - 4 * t * t) - 1);
      float u = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, kElasticPeriod);
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * InElastic(2 * t, kElasticPeriodInOut);
      return 0.5f + 0.5f * OutElastic(2 * t - 1, kElasticPeriodInOut);
    case Ease::InBack:
      // Negative until t passes kBack / (kBack + 1), about 0.63, so eased values may leave 0..1.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
      return 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value that is no enumerator, which then plays as linear.
  return t;
}

}  // namespace dk::tween
