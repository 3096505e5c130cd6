// FancyDrag2: a free drag inside a fixed rectangle (the toppings thrown onto
// the cake); the object stays where it is let go.
#pragma once

#include "ingredients/FancyDragBase.hpp"

namespace dk::game {

class FancyDrag2 : public FancyDragBase {
 public:
  dk::Vec3 defPos;  // where the press found the object (not read)

  void OnTouchDown() override;
  // Follows the finger, held inside x -1.3..2 and y -1.4..1.4.
  void OnTouchDrag() override;
  void OnTouchUp() override;

  static constexpr float kXMin = -1.3f, kXMax = 2, kYMin = -1.4f, kYMax = 1.4f;
};

}  // namespace dk::game
