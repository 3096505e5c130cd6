// ParentalGate: the grown-ups-only step before a link leaves the game. While
// the platform holds a link request, the panel asks a grown-up to hold the
// button for two seconds and then pick the answer to a simple sum among four
// choices (a wrong pick closes the panel; the platform makes it wait). One gate
// lives for the whole run (it survives loads; later copies remove themselves).
#pragma once

#include <vector>

#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class ParentalGate : public dk::Behaviour {
 public:
  dk::ObjectRef panel;     // shown while a link waits
  dk::ObjectRef question;  // shown once the hold is done
  dk::ComponentRef<dk::UIImage> holdFill;
  dk::ComponentRef<dk::UIText> questionText;
  std::vector<dk::ComponentRef<dk::UIText>> choiceLabels;  // one per choice (four)

  void Awake() override;
  void Start() override;
  void Update() override;

  void HoldStart();  // the hold button's press
  void Answer(int choice);
  void Cancel();

  float held() const { return held_; }

 private:
  void Reset();
  bool holding_ = false, duplicate_ = false;
  float held_ = 0;
};

}  // namespace dk::game
