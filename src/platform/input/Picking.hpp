// What lies under the pointer, topmost first. The rule a press follows:
//   1. UI buttons sit above the scene (the UI is drawn over it). A UIButton
//      is hit inside its `size` box, centred on its object and turned and
//      scaled with it; among buttons the higher canvas sorting order wins,
//      then the later object in hierarchy order.
//   2. Scene objects are hit through their live colliders: a 2D box where
//      the camera ray crosses its plane inside its outline, a 3D box where
//      the ray enters it. The hit nearest to the camera wins (with the usual
//      camera at z = -10 looking along +z: the smaller world z); on equal
//      depth the higher sorting order of the object's sprite wins, then the
//      later object in hierarchy order.
// Inactive objects, objects being destroyed, disabled colliders and
// colliders or buttons scaled to nothing on x or y are never hit. A non-interactable UI button is
// still hit (it swallows the press).
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class Component;

struct PointerTarget {
  ObjectRef object;
  Component* source = nullptr;  // the collider or UI button that was hit
  const char* kind = "";        // "BoxCollider2D", "BoxCollider3D" or "UIButton"
  bool ui = false;
  float distance = 0;  // from the camera's near plane along the view
  int sortingOrder = 0;
};

// Everything under a screen point (pixels), topmost first, one entry per
// object (its best hit). Empty without a main camera.
std::vector<PointerTarget> TargetsUnderPointer(Vec2 screen);
std::optional<PointerTarget> TopmostUnderPointer(Vec2 screen);

// True when `a` comes after `b` in hierarchy order (depth first, in file
// order; later roots after earlier ones; a child after its parent).
bool LaterInHierarchy(ObjectRef a, ObjectRef b);

}  // namespace dk
