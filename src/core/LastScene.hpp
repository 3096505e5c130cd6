// LastScene: the script of a chain's last scene. Three seconds in it asks the
// scene's rate dialog to count this arrival; the back key (held) goes one
// scene back in build order.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class LastScene : public dk::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  dk::Routine RatePrompt();
};

}  // namespace dk::game
