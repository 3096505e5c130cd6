// ExitDialog: slides in on the back key and offers to rate the game before
// leaving: no quits, yes opens the store page and slides out, X slides out.
#pragma once

#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

class ExitDialog : public dk::Behaviour {
 public:
  void Update() override;
  void NoBtn();
  void YesBtn();
  void XBtn();

 private:
  void SlideTo(float x);
  dk::TweenHandle slide_;
};

}  // namespace dk::game
