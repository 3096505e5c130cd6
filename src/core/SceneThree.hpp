// SceneThree: the plain-cake oven. Tapping the glass opens the door and lets
// the tin be dragged in; closing it slides the bake bar in and runs the bake
// (7 s of marker travel, then the baked layer, effects and the next button).
#pragma once

#include <string>
#include <vector>

#include "core/PlainChainScene.hpp"
#include "game/Doors.hpp"

namespace dk::game {

class SceneThree : public PlainChainScene, public Oven {
 public:
  SceneThree();
  dk::Routine Next() { return NextRoutine(); }

  // Sprites of "Glass": 0 open (or done), 1 closed.
  std::vector<std::string> Change;

  // The door opens: the hint moves to the tin, whose collider comes on.
  void Open();
  // The door closes on the tin: the bar slides in and the bake starts.
  void Close() override;
  // The bake: marker travel, baked layer, bar out, tin out, next button in.
  dk::Routine New();

  static constexpr float kBakeSeconds = 7;

  // Shows entry `i` of Change on "Glass"; a missing entry is logged and skipped.
  void ShowGlass(size_t i) const override;
};

}  // namespace dk::game
