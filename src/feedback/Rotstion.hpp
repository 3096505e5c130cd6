// Rotstion: the endless wobble of a waiting item (the ingredients on the
// table). It tips the object one way at once and then swings it back and
// forth with a hash-argument rotate tween for as long as it exists.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class Rotstion : public dk::Behaviour {
 public:
  float rotationvalue = -5;  // degrees either side
  float time = 0.3f;         // seconds each way

  // Turns by -rotationvalue, then swings to rotationvalue and back, linear.
  void Start() override;
};

}  // namespace dk::game
