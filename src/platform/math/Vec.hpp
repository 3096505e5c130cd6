// Small value types shared by every layer: vectors, colours, rotations.
// Rotations are Euler angles in degrees, applied z, then x, then y (the
// order the content tools use), and composed through quaternions.
#pragma once

#include <cmath>

namespace dk {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Exact comparison with no tolerance, so values that differ by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Divides without a check, so s must not be zero.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr Vec2 xy() const { return {x, y}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: x cross y gives {0, 0, 1}, and swapping the arguments flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}
// t is not clamped: from 0 to 10, a t of 1.5 gives 15. Callers that must stay between the ends
// clamp t first.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// NaN fails both tests and comes back unchanged.
constexpr float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Channels are not held to 0..1; a Lerp with t outside that range can leave it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The default is the identity, which turns nothing.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat FromEuler(Vec3 degrees);
  // The axis must have length 1; it is used as given.
  static Quat AxisAngle(Vec3 axis, float degrees);
  // The angles may differ from those given to FromEuler while meaning the same rotation: {100, 0,
  // 0} comes back as about {80, 180, 180}, because x is taken from an arcsine.
  Vec3 ToEuler() const;  // degrees, each in [0, 360)
  // In a * b, b turns first and then a, so swapping them generally changes the result.
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // Negating x, y and z undoes the rotation only for a unit quaternion.
  Quat Inverse() const { return {-x, -y, -z, w}; }
};

// Wraps an angle into [0, 360).
float WrapDegrees(float deg);

}  // namespace dk
