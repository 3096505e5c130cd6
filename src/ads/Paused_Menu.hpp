// Paused_Menu: the pause panel a kitchen scene can include ("P_Bg", opened by
// the "Paused_Menu" button and closed by "P_Resume_X"), with home, back,
// restart and the publisher's links. Pausing leaves the time scale alone.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class Paused_Menu : public dk::Behaviour {
 public:
  void Paused_Fun();
  void Resume_Fun();
  dk::Routine Home_Fun();
  dk::Routine Back_Fun();
  dk::Routine Restart_Fun();
  // 1: first social page, 2: second social page, 3: the publisher's store page.
  void Social_Buttons(int which);
  dk::Routine Facebook_Page();
  dk::Routine G_Plus_Page();
  dk::Routine More_Page();
};

}  // namespace dk::game
