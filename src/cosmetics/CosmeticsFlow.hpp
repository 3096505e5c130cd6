// CosmeticsFlow: the way on between the cosmetics scenes and off the end
// screen. A step that ends in play rather than in a hand-over (the eaten
// lipstick, the moulded soaps) brings the next button in once the object
// that marks its end (`waitGone`) is gone; the buttons call `Next` (build
// order), `home`, `replay` and `rate`.
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CosmeticsFlow : public dk::Behaviour {
 public:
  dk::ObjectRef NextBtn;   // slides in on x to `nextX`
  dk::ObjectRef waitGone;  // when set, NextBtn comes once this is destroyed
  float nextX = 2.1f;
  float delay = 1.0f;  // seconds between the end and the button

  void Update() override;

  dk::Routine Next();
  dk::Routine home();
  dk::Routine replay();
  dk::Routine rate();

 private:
  bool shown_ = false;
};

}  // namespace dk::game
