// FrozenMaking: the frozen dessert's making scene: four cream parts; the last pass ends the piping
// and brings the next button.
#pragma once

#include "cream/MakingFamily.hpp"

namespace dk::game {

class FrozenMaking : public MakingFamily {
 public:
  FrozenMaking();
};

}  // namespace dk::game
