// SceneTwo: the plain-cake scene that pours the batter into the tin; its
// next button goes to destination 3 (the oven).
#pragma once

#include "core/PlainChainScene.hpp"

namespace dk::game {

class SceneTwo : public PlainChainScene {
 public:
  SceneTwo();
  dk::Routine Next() { return NextRoutine(); }
};

}  // namespace dk::game
