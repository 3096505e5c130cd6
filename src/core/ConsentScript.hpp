// ConsentScript: the main menu's consent popup and exit popup. The popup
// offers friendly ads (the tick) or "no thanks" (the game plays the same and
// never calls the ad service); the answer is remembered in "Con". Play and
// privacy accept input only once it was answered, or after the exit popup
// was dismissed; the back key opens the exit popup.
#pragma once

#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

class ConsentScript : public dk::Behaviour {
 public:
  dk::ObjectRef PlayBtn;
  dk::ObjectRef PrivacyBtn;
  dk::ObjectRef ExitPopup;  // hidden by a scale of zero
  dk::ObjectRef ConsentPopup;

  void Start() override;
  void Update() override;

  dk::Routine Accept();
  dk::Routine Decline();
  void Prvivacy();
  // 1: quit; 2: close the exit popup; anything else: nothing.
  void ExitBtns(int Select);

 private:
  void SetButtons(bool on);
  dk::TweenHandle exitTween_;
};

}  // namespace dk::game
