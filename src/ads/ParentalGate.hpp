// ParentalGate: the grown-ups-only step before a link leaves the game (and
// before the grown-ups' corner or the end of a break). While the platform
// holds a request, the panel asks a grown-up to hold the button for two
// seconds, then shows four digits in words and a keypad; the fourth key
// tapped hands the code to the platform (a wrong one closes the panel; the
// platform keeps it shut for a while). One gate lives for the
// whole run (it survives loads; later copies remove themselves).
#pragma once

#include <string>

#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class ParentalGate : public dk::Behaviour {
 public:
  dk::ObjectRef panel;     // shown while a link waits
  dk::ObjectRef question;  // shown once the hold is done: the words and the keypad
  dk::ComponentRef<dk::UIImage> holdFill;
  dk::ComponentRef<dk::UIText> questionText;
  dk::ComponentRef<dk::UIText> entryText;  // the digits tapped so far: "7 2 _ _"

  void Start() override;
  void Awake() override;
  void Update() override;

  void HoldStart();     // the hold button's press
  void Key(int digit);  // a keypad key, 0 to 9
  void Cancel();

  float held() const { return held_; }
  const std::string& entry() const { return entry_; }

 private:
  void Reset();
  void ShowEntry();
  bool holding_ = false, duplicate_ = false;
  float held_ = 0;
  std::string entry_;
};

}  // namespace dk::game
