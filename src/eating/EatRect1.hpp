// EatRect1: the bite maker of a scene that places its eating touch script
// itself: bites go under "ContainerB", with no sound and no crumbs.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class EatRect1 : public dk::Behaviour {
 public:
  float xay = 0, yay = 0;  // the point of the last bite

  void AddMask(float x, float y);
};

}  // namespace dk::game
