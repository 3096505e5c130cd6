// BFCol1: the cake of "3.BFCreamMixing" that takes the cream bowls. Each bowl
// that enters plays its take-tilt-pour routine by name ("bowl", "bowl1",
// "bowl2", "bowl3"), one at a time; after "bowl" and "bowl1" the piping bag
// slides back in and the cake takes nothing more until the creaming step
// enables it again. The child picks the order of the bowls.
#pragma once

#include "ingredients/BowlState.hpp"

namespace dk::game {

class BFCol1 : public BowlState {
 public:
  void OnTriggerEnter(dk::Collider3D& other) override;
  void OnTriggerEnter2D(dk::Collider2D& other) override;
  // Makes "BowlBaking1" draggable and shows "hand-in"; for scene content.
  void Once();

 private:
  dk::Routine Take(dk::ObjectRef body);
  dk::Routine Bowl(dk::ObjectRef body);
  dk::Routine Bowl1(dk::ObjectRef body);
  dk::Routine Bowl2(dk::ObjectRef body);
  dk::Routine Bowl3(dk::ObjectRef body);
  void SendAway(dk::ObjectRef body);
  void LayerDone(int layer);
};

}  // namespace dk::game
