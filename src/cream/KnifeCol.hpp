// KnifeCol: the icing knife of the cookie scene. While it rubs the red-coated
// piece (tag "B0") the red layer thins one step per physics step and the
// cookie beneath shows through; once the layer is gone the knife leaves and
// the spoon, the bowl and the sixth icing part come back.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class KnifeCol : public dk::Behaviour {
 public:
  // How much alpha one physics step of contact moves.
  static constexpr float kStep = 0.005f;

  void OnTriggerStay2D(dk::Collider2D& other) override;

 private:
  void Finish(dk::ObjectRef piece);
  // The destroy of the knife only lands at the end of the frame; later
  // physics steps of the same frame must not finish a second time.
  bool finished_ = false;
};

}  // namespace dk::game
