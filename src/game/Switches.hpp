// Switches: turning an object's touch parts on and off, as the steps do when
// a container is poured, a button must wait, or a tool is put away. Missing
// parts are skipped: content decides which an object has.
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::game {

// Both box colliders (2D and 3D) of `o`.
inline void SetCollidersEnabled(dk::ObjectRef o, bool on) {
  if (auto* c = o.GetComponent<dk::BoxCollider2D>()) c->enabled = on;
  if (auto* c = o.GetComponent<dk::BoxCollider3D>()) c->enabled = on;
}

// The toolkit button of `o`.
inline void SetButtonEnabled(dk::ObjectRef o, bool on) {
  if (auto* b = o.GetComponent<dk::ToolkitButton>()) b->enabled = on;
}

}  // namespace dk::game
