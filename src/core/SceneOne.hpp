// SceneOne: the first plain-cake scene (ingredients into the bowl, then the
// mixer tools). Starts the ingredient count afresh and wobbles its own
// object when content asks.
#pragma once

#include "core/PlainChainScene.hpp"

namespace dk::game {

class SceneOne : public PlainChainScene {
 public:
  SceneOne();
  // The shared start, then GameManager.particle = 0.
  void Start() override;
  // Gives the script's own object a Rotstion wobble (only the first call adds one).
  void Rotation();
  dk::Routine Next() { return NextRoutine(); }
};

}  // namespace dk::game
