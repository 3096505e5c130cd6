// MainMenu: the menu's music (the two surviving tracks take turns on each
// entry), the ads start when consent is remembered, and the play, privacy
// and more buttons.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class MainMenu : public dk::Behaviour {
 public:
  void Start() override;
  dk::Routine Next();
  dk::Routine Privacy();
  dk::Routine More();
  dk::Routine Album();  // the shelf: the photo album
};

}  // namespace dk::game
