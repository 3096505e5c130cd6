// BiteTouch: the touch half of eating, shared by EatScript (with FinalScene)
// and EatScript1 (with EatRect1). A press on the object's collider turns the
// touch into a world point and hands it to the bite maker the script owns;
// that maker is a plain member, attached to no object.
#pragma once

#include "game/Event.hpp"
#include "game/TouchPoint.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

template <class Maker>
class BiteTouch : public dk::Behaviour {
 public:
  dk::Vec3 screenPoint;  // its z is the depth of the touch conversion
  dk::Vec3 offset;       // the world point of the last touch
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  int i = 0;
  Maker fsScript;

  void OnTouchDown() override {
    if (auto p = TouchWorldPoint(input(), screenPoint.z)) {
      offset = *p;
      fsScript.AddMask(p->x, p->y);
    }
    input().cursorVisible = false;
    ActionDownEvent.Invoke();
  }
};

}  // namespace dk::game
