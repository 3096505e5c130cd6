// FancyDragBase: the pick-up-and-follow model every drag script shares (the
// plain-cake tools FancyDrag, FancyDrag1, FancyDrag2 and the mixing kitchen's
// Drag and BFDrag): the grab offset taken at the press, the target under the
// finger on each drag frame, the three touch events, and the small object
// operations their tables use.
#pragma once

#include <string_view>

#include "game/Event.hpp"
#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class FancyDragBase : public dk::Behaviour {
 public:
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;

 protected:
  // The touch's world point at depth screenPoint.z (always 0: never written).
  dk::Vec3 TouchWorld() const;
  // offset := object position minus the touch's world point.
  void TakeOffset();
  // Where the grabbed point keeps the object: the touch's world point plus offset.
  dk::Vec3 Target() const { return TouchWorld() + offset; }

  dk::Vec3 screenPoint;
  dk::Vec3 offset;
};

// Small operations the drag tables share.
namespace drag {
bool Inside(float v, float lo, float hi);  // strictly between
float Clamp(float v, float lo, float hi);
void SetColor(dk::ObjectRef o, dk::Color c);  // its sprite, toolkit sprite or UI image
void SetAlpha(dk::ObjectRef o, float a);
void PlayAudio(std::string_view name);
void PlayParticles(std::string_view name);
// Removes the object's box collider, 3D or 2D (whichever it has).
void RemoveBoxCollider(dk::ObjectRef o);
// Removes the wobble: the Rotstion and its hash-argument tween.
void RemoveWobble(dk::ObjectRef o);
void SetCursorVisible(dk::Input& input, bool visible);
}  // namespace drag

}  // namespace dk::game
