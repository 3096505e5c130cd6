// UnicornMaking: the unicorn cake's making scene: four cream parts, then the ear jumps into view
// and the ear and horn go onto the head.
#pragma once

#include "cream/MakingFamily.hpp"

namespace dk::game {

class UnicornMaking : public MakingFamily {
 public:
  UnicornMaking();
};

}  // namespace dk::game
