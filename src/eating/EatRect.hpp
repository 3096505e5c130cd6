// EatRect: the bite maker on each shape of the masking scene. While
// `GameManager.Eat` is set a call bites (under "ContainerB"); otherwise it
// stamps a candy (a copy of the scene's ToppingScript template) under
// "ContainerA", and the twenty-first candy on brings "Next1" in.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class EatRect : public dk::Behaviour {
 public:
  float xay = 0, yay = 0;  // the point of the last call

  void AddMask(float x, float y);

  // Candies stack in the order they are stamped, but never above the
  // feedback sparks and praise.
  static constexpr int kStampOrderCeiling = 49;
};

}  // namespace dk::game
