#include "platform/physics/Shapes.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.hpp"

namespace dk {

namespace {

float Abs(float v) {
  return v < 0 ? -v : v;
}

// Half the length of the box's shadow on direction n.
float Radius(const WorldBox& b, Vec3 n) {
  return Abs(Dot(b.axis[0], n)) * b.half.x + Abs(Dot(b.axis[1], n)) * b.half.y +
         Abs(Dot(b.axis[2], n)) * b.half.z;
}

bool Separated(const WorldBox& a, const WorldBox& b, Vec3 n) {
  bool axis = !(Dot(n, n) < 1e-12f);  // parallel edges give no axis
  return axis & (Abs(Dot(b.center - a.center, n)) > Radius(a, n) + Radius(b, n));
}

float Dot2(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// The planar forms of the two above, for a direction in the plane.
float Radius(const PlanarBox& b, Vec2 n) {
  return Abs(Dot2(b.axis[0], n)) * b.half.x + Abs(Dot2(b.axis[1], n)) * b.half.y +
         Abs(Dot2(b.axis[2], n)) * b.half.z;
}

bool Separated(const PlanarBox& a, const PlanarBox& b, Vec2 n) {
  bool axis = !(Dot2(n, n) < 1e-12f);
  Vec2 d{b.center.x - a.center.x, b.center.y - a.center.y};
  return axis & (Abs(Dot2(d, n)) > Radius(a, n) + Radius(b, n));
}

bool AabbOverlap2D(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
}

// A scale of 0 on one axis (a two-component scale sets z to 0) squashes the
// box flat. It stays a box of no thickness: that axis becomes the unit
// normal of the other two with no half-width, so rays and overlap tests,
// which need three independent axes, still see its outline.
void FlattenDegenerateAxis(WorldBox& b) {
  float* half[3] = {&b.half.x, &b.half.y, &b.half.z};
  for (int k = 0; k < 3; ++k) {
    if (Dot(b.axis[k], b.axis[k]) > 1e-12f) continue;
    Vec3 n = Cross(b.axis[(k + 1) % 3], b.axis[(k + 2) % 3]);
    float len = n.Length();
    if (len < 1e-6f) return;  // flat in two directions: a line, nothing to see
    b.axis[k] = n / len;
    *half[k] = 0;
    return;
  }
}

}  // namespace

WorldBox MakeWorldBox(const SceneObject& o, Vec3 localCenter, Vec3 localSize) {
  WorldBox b;
  Vec3 p = localCenter;
  Vec3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};
  for (const SceneObject* n = &o; n; n = n->parentObject()) {
    const Quat& r = n->localRotation();
    const Vec3& s = n->localScale;
    p = Scale(s, p);
    ax = Scale(s, ax);
    ay = Scale(s, ay);
    az = Scale(s, az);
    if (r.x != 0 || r.y != 0 || r.z != 0) {  // most objects are not turned
      p = r.Rotate(p);
      ax = r.Rotate(ax);
      ay = r.Rotate(ay);
      az = r.Rotate(az);
    }
    p = n->localPosition + p;
  }
  b.center = p;
  b.axis[0] = ax;
  b.axis[1] = ay;
  b.axis[2] = az;
  b.half = {Abs(localSize.x) * 0.5f, Abs(localSize.y) * 0.5f, Abs(localSize.z) * 0.5f};
  // Only x and y: a two-component scale flattens z, and such boxes are live.
  b.collapsed = Dot(ax, ax) < 1e-12f || Dot(ay, ay) < 1e-12f;
  FlattenDegenerateAxis(b);
  Vec3 e{Abs(ax.x) * b.half.x + Abs(ay.x) * b.half.y + Abs(az.x) * b.half.z,
         Abs(ax.y) * b.half.x + Abs(ay.y) * b.half.y + Abs(az.y) * b.half.z,
         Abs(ax.z) * b.half.x + Abs(ay.z) * b.half.y + Abs(az.z) * b.half.z};
  b.bounds = {p - e, p + e};
  // Tiny rotation noise (a 360° turn) still counts as aligned.
  constexpr float kEps = 1e-6f;
  auto off = [&](Vec3 v, int keep) {
    float s = std::max({Abs(v.x), Abs(v.y), Abs(v.z)});
    float o2 = (keep != 0 ? Abs(v.x) : 0) + (keep != 1 ? Abs(v.y) : 0) + (keep != 2 ? Abs(v.z) : 0);
    return o2 > kEps * (s > 0 ? s : 1);
  };
  b.axisAligned = !off(ax, 0) && !off(ay, 1) && !off(az, 2);
  return b;
}

PlanarBox Planar(const WorldBox& b) {
  return {b.center.xy(), {b.axis[0].xy(), b.axis[1].xy(), b.axis[2].xy()}, b.half};
}

bool Overlap2D(const WorldBox& a, const WorldBox& b) {
  if (!AabbOverlap2D(a.bounds, b.bounds)) return false;
  if (a.axisAligned && b.axisAligned) return true;
  return OutlinesOverlap2D(Planar(a), Planar(b));
}

bool OutlinesOverlap2D(const PlanarBox& a, const PlanarBox& b) {
  // Separating axes in the plane: the normals of each outline's two edges.
  // All four are tried: which one separates is too random to branch on.
  bool separated = false;
  for (const PlanarBox* box : {&a, &b})
    for (int i = 0; i < 2; ++i) {
      Vec2 e = box->axis[i];
      separated |= Separated(a, b, Vec2{-e.y, e.x});
    }
  return !separated;
}

bool Overlap3D(const WorldBox& a, const WorldBox& b) {
  if (!a.bounds.Intersects(b.bounds)) return false;
  if (a.axisAligned && b.axisAligned) return true;
  for (const WorldBox* box : {&a, &b}) {
    const Vec3* x = box->axis;
    if (Separated(a, b, Cross(x[1], x[2])) || Separated(a, b, Cross(x[2], x[0])) ||
        Separated(a, b, Cross(x[0], x[1])))
      return false;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (Separated(a, b, Cross(a.axis[i], b.axis[j]))) return false;
  return true;
}

bool ContainsXY(const WorldBox& b, Vec2 p) {
  Vec3 ax = b.axis[0], ay = b.axis[1];
  float det = ax.x * ay.y - ax.y * ay.x;
  if (Abs(det) < 1e-12f) return false;  // seen edge-on: no outline
  float dx = p.x - b.center.x, dy = p.y - b.center.y;
  float u = (dx * ay.y - dy * ay.x) / det;
  float v = (ax.x * dy - ax.y * dx) / det;
  return Abs(u) <= b.half.x && Abs(v) <= b.half.y;
}

std::optional<float> RayBoxDistance(const WorldBox& b, Vec3 origin, Vec3 direction) {
  // Into the box's own frame: rows of the inverse are the dual axes.
  const Vec3* x = b.axis;
  Vec3 r0 = Cross(x[1], x[2]), r1 = Cross(x[2], x[0]), r2 = Cross(x[0], x[1]);
  float det = Dot(x[0], r0);
  if (Abs(det) < 1e-12f) return std::nullopt;
  Vec3 rel = origin - b.center;
  float o[3] = {Dot(r0, rel) / det, Dot(r1, rel) / det, Dot(r2, rel) / det};
  float d[3] = {Dot(r0, direction) / det, Dot(r1, direction) / det, Dot(r2, direction) / det};
  float h[3] = {b.half.x, b.half.y, b.half.z};
  float tmin = -INFINITY, tmax = INFINITY;
  for (int k = 0; k < 3; ++k) {
    if (Abs(d[k]) < 1e-12f) {
      if (Abs(o[k]) > h[k]) return std::nullopt;
      continue;
    }
    float t1 = (-h[k] - o[k]) / d[k], t2 = (h[k] - o[k]) / d[k];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (tmax < 0) return std::nullopt;
  return std::max(tmin, 0.0f);
}

}  // namespace dk
