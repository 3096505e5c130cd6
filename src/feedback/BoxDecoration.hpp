// BoxDecoration: starts the box-decoration scene's sub-steps from the first.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BoxDecoration : public dk::Behaviour {
 public:
  // GameManager.Count = 0.
  void Start() override;
};

}  // namespace dk::game
