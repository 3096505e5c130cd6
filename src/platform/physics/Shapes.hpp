// Geometry of collider boxes: placing a local box in the world, overlap
// tests (2D in the xy plane, 3D in space) and ray and point tests. Boxes may
// be rotated; touching counts as overlapping throughout.
#pragma once

#include <optional>

#include "platform/physics/Colliders.hpp"

namespace dk {

class SceneObject;

// The box of local centre and size on `o`, through the transforms of `o`
// and all its parents.
WorldBox MakeWorldBox(const SceneObject& o, Vec3 localCenter, Vec3 localSize);

// A box as the camera sees it: what the 2D overlap test reads, in less than
// half the memory of the whole box (a step tests thousands of them).
struct PlanarBox {
  Vec2 center;
  Vec2 axis[3];  // x and y of the box's axes
  Vec3 half;
};
PlanarBox Planar(const WorldBox& b);

// Overlap of two boxes seen from the camera: x and y only.
bool Overlap2D(const WorldBox& a, const WorldBox& b);
// The same for two boxes whose bounds are known to overlap: only the test of
// their turned outlines.
bool OutlinesOverlap2D(const PlanarBox& a, const PlanarBox& b);
// Overlap of two boxes in space.
bool Overlap3D(const WorldBox& a, const WorldBox& b);

// Whether the world point's x and y fall inside the box's outline.
bool ContainsXY(const WorldBox& b, Vec2 p);

// Distance along the ray (direction of unit length) at which it first
// touches the box; 0 when it starts inside; nothing on a miss.
std::optional<float> RayBoxDistance(const WorldBox& b, Vec3 origin, Vec3 direction);

}  // namespace dk
