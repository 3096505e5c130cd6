// EatRect: the bite maker on each shape of the masking scene. Once the candy
// stage enables it, a press on the shape reaches AddMask at the touch point:
// while `GameManager.Eat` is set it bites (under "ContainerB"); otherwise it
// stamps a candy under "ContainerA", and the twenty-first candy on brings
// "Next1" in.
#pragma once

#include "game/Doors.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class EatRect : public dk::Behaviour, public BiteArea {
 public:
  void StartBiting() override { enabled = true; }
  float xay = 0, yay = 0;  // the point of the last call

  // Nothing else calls AddMask: the press on the shape does.
  void OnTouchDown() override;
  void AddMask(float x, float y);

  // Candies stack in the order they are stamped, but never above the
  // feedback sparks and praise.
  static constexpr int kStampOrderCeiling = 49;
};

}  // namespace dk::game
