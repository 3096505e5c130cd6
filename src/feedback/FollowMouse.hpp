// FollowMouse: makes an object (the cutting knife) chase the finger while it
// is held, covering a fixed fraction of the remaining distance every frame.
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class FollowMouse : public dk::Behaviour {
 public:
  float moveSpeed = 0.5f;  // fraction of the remaining distance per frame (0..1)

  // While cutting has not finished, lifts the object's toolkit sprite to order 5.
  void Start() override;
  // While the pointer is held: moves toward it in x and y, with z set to 0.
  void Update() override;

  dk::Vec3 lastPointer() const { return mousePosition; }

 private:
  dk::Vec3 mousePosition;
};

}  // namespace dk::game
