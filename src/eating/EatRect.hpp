// EatRect: the candy and bite maker on a shape of the masking scene. Once
// the candy stage enables it, a press on the shape stamps the chosen candy
// there (under "ContainerA"; the twenty-first brings "Next1" in); after the
// eat button (GameManager.Eat) a press takes a bite (under "ContainerB").
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

// The candy the masking scene stamps: the TemplateMain of the scene's
// topping script, or the scene's own "TemplateMain"; empty when neither.
dk::ObjectRef CandyTemplate();

class EatRect : public dk::Behaviour {
 public:
  float xay = 0, yay = 0;  // the point of the last AddMask

  // A press on the shape's collider reaches AddMask at the touch point.
  void OnTouchDown() override;
  // A candy at (x, y), or a bite once eating has begun.
  void AddMask(float x, float y);

  // Candies stack in the order they are stamped, but never above the
  // feedback sparks and praise.
  static constexpr int kStampOrderCeiling = 49;
};

}  // namespace dk::game
