// CookingBaking: the cookie tray in the oven. The door opens, the tray goes
// in, bakes behind a 5 s bar, comes out baked, and the next button slides in.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CookingBaking : public dk::Behaviour {
 public:
  std::vector<std::string> Doors;      // door panel: 0 open, 1 closed
  dk::ObjectRef DoorObj;               // the oven; child 0 is the door panel
  dk::ObjectRef POTOBJ;                // the cookie tray, with a toolkit button
  dk::ObjectRef bar;                   // the baking progress bar
  std::vector<dk::ObjectRef> Hands;    // hint hands: 0 the door, 1 the tray
  std::vector<std::string> PotChange;  // 0: the baked cookies for "shape-1"
  std::vector<dk::ObjectRef> Effects;  // emitters with sounds: 0 heat, 1 burst

  // The door button: opens the door and slides the tray up to it.
  dk::Routine DoorBtn();
  // The tray button: tray in, bake, tray out, then the next button.
  dk::Routine PotBtn();
  // The next button: on to the following scene in build order.
  dk::Routine Next1();
};

}  // namespace dk::game
