// FinalScene: the bite maker of an end screen. A bite is a copy of
// "DepthMask" (a mask that hides the dessert, with its bitten edge) under
// "ToppingParentEat"; each bite also plays "eat" and throws a copy of
// "Particle" (crumbs) that goes away once its effect is over.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class FinalScene : public dk::Behaviour {
 public:
  // One bite at world point (x, y), only inside the eating area.
  void AddMask(float x, float y);

  // The eating area (strict bounds; y is not symmetric).
  static bool InEatingArea(float x, float y);
};

}  // namespace dk::game
