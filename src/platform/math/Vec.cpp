/*
 * Converts between Euler degrees and quaternions, and chains and applies rotations. The formulas
 * expect unit quaternions and do not normalise.
 */
#include "platform/math/Vec.hpp"

#include <numbers>

namespace dk {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
}

float WrapDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative such as -0.000001 plus 360 rounds to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  float h = degrees * kDeg * 0.5f, s = std::sin(h);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quat Quat::FromEuler(Vec3 d) {
  // z first, then x, then y.
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q), with two cross products instead of two quaternion
// products.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler's y*x*z composition.
  float sinx = 2.0f * (w * x - y * z);
  float ex;
  // With x near 90 or -90, y and z turn about the same line, so z is set to 0 and y carries the
  // combined turn. An x of -90 comes back as 270.
  if (std::fabs(sinx) >= 0.99999f) {
    ex = std::copysign(90.0f, sinx);
    float ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) / kDeg;
    return {WrapDegrees(ex), WrapDegrees(ey), 0.0f};
  }
  ex = std::asin(sinx) / kDeg;
  float ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) / kDeg;
  float ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) / kDeg;
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

}  // namespace dk
