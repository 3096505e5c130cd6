// GrownUpsCorner: the grown-ups' corner of the menu, behind the parental
// gate. Three volume sliders (CornerSlider), banners off, reduced motion,
// the play-time reminder, the consent answer, the language and the privacy page; every
// choice is a setting, saved the moment it changes.
#pragma once

#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class GrownUpsCorner : public dk::Behaviour {
 public:
  dk::ObjectRef panel;  // shown once the gate was passed
  dk::ComponentRef<dk::UIText> bannersText, motionText, breakText, adsText, languageText;

  void Start() override;
  void Update() override;

  void Open();  // the menu's small button: asks the gate
  void Close();
  // 1 banners, 2 reduced motion, 3 the reminder's next choice, 4 the consent
  // answer, 5 the next shipped language (saved as "lang"); anything else: a warning.
  void Toggle(int row);
  void Privacy();

 private:
  void Show();
};

}  // namespace dk::game
