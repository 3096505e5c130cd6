// ScrollPanel: moves a scroll view's content to match its normalised
// position, and lets a finger drag the list. The content's real transform
// moves (so touches land on what is drawn), which is why the scroll view's
// own `content` link stays empty: the drawing would shift it a second time.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class ScrollPanel : public dk::Behaviour {
 public:
  dk::ObjectRef content;  // placed at its authored spot when the position is 1

  void Start() override;
  void Update() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;

  // The content's offset from its authored spot for a position.
  float OffsetFor(float normalizedPosition) const;

 private:
  dk::Vec3 home_;
  float grabY_ = 0, grabPos_ = 0;
};

}  // namespace dk::game
