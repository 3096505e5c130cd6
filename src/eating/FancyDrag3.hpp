// FancyDrag3: the captain cake's base as a vertical slider. It follows the
// finger up and down on a fixed x, and keeps the Detection1 of "Cake2"
// switched on while it is dragged.
#pragma once

#include "game/Event.hpp"
#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class FancyDrag3 : public dk::Behaviour {
 public:
  dk::Vec3 screenPoint;  // its z is the depth of the touch conversion
  dk::Vec3 offset;       // object position minus the touch point, from the press
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  dk::Vec3 defPos;  // where the base was at the last press

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  static constexpr float kX = 0.17f, kMinY = -1.9f, kMaxY = 2.33f;

 private:
  // Switches the growth of "Cake2" on or off, if it is still there.
  static void Grow(bool on);
};

}  // namespace dk::game
