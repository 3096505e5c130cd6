// ToppingScript: the full topping scene, with two character pieces (`Parts`:
// the ear piece, then the horn piece) that jump onto "Cake2" when tapped,
// and a second end-screen routine (`Next2`) that keeps the panels.
#pragma once

#include <vector>

#include "decorating/ToppingFamily.hpp"
#include "game/Doors.hpp"

namespace dk::game {

class ToppingScript : public ToppingFamily, public ToppingSource {
 public:
  ToppingScript();
  dk::ObjectRef CandyTemplate() const override { return TemplateMain; }

  std::vector<dk::ObjectRef> Parts;

  dk::Routine Ear();
  dk::Routine Horn();
  // A piece landed: "Cake2" gives a little wobble.
  void Anim();
  dk::Routine Next2();

 private:
  // The first step of Ear and Horn; false (logged) when the piece is missing.
  bool PickUp(int part, bool scaleFirst, dk::Vec3 to);
};

}  // namespace dk::game
