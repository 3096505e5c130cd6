// SceneFour: the plain-cake cutting scene. Starts the cut counters afresh;
// its next button goes to destination 5 (decorating).
#pragma once

#include "core/PlainChainScene.hpp"

namespace dk::game {

class SceneFour : public PlainChainScene {
 public:
  SceneFour();
  // The shared start, then GameManager.CountRay = 0 and Raycast = 0.
  void Start() override;
  dk::Routine Next() { return NextRoutine(); }
};

}  // namespace dk::game
