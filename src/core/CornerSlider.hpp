// CornerSlider: one volume slider of the grown-ups' corner. The finger sets
// the level anywhere along the track, in steps of a tenth; each new step is
// saved and heard at once (platform/services/Comfort.hpp applies it).
#pragma once

#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class CornerSlider : public dk::Behaviour {
 public:
  int kind = 0;        // 0 music, 1 effects, 2 voice
  float width = 2.6f;  // the track's length in world units, centred on the object
  dk::ComponentRef<dk::UIImage> fill;
  dk::ObjectRef knob;
  dk::ComponentRef<dk::UIText> valueText;  // "70%"

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;

  // Shows the stored level.
  void Show();
  static constexpr int kStep = 10;  // percent

 private:
  void Follow();
};

}  // namespace dk::game
