// FinalScene: the bite maker of an end screen. A bite is a copy of
// "DepthMask" (a mask that hides the dessert, with its bitten edge) under
// "ToppingParentEat"; each bite also plays "eat" and throws a copy of
// "Particle" (crumbs) that goes away once its effect is over.
#pragma once

#include <deque>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class FinalScene : public dk::Behaviour {
 public:
  // One bite at world point (x, y), only inside the eating area.
  void AddMask(float x, float y);

  // The eating area (strict bounds; y is not symmetric).
  static bool InEatingArea(float x, float y);

  // Crumbs in the air at once; a faster meal ends the oldest effect early,
  // so a frame never steps more emitters than this.
  static constexpr size_t kMaxCrumbs = 24;

 private:
  std::deque<dk::ObjectRef> crumbs_;  // oldest first
};

}  // namespace dk::game
