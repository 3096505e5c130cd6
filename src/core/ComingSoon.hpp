// ComingSoon: the script of a scene whose kitchen is not built yet. It says so
// on screen (content) and offers the way home, so a child is never stuck.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class ComingSoon : public dk::Behaviour {
 public:
  dk::Routine home();
};

}  // namespace dk::game
