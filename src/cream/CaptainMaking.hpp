// CaptainMaking: the captain cake's making scene: the mould opens the layer first, then five cream
// parts.
#pragma once

#include "cream/MakingFamily.hpp"

namespace dk::game {

class CaptainMaking : public MakingFamily {
 public:
  CaptainMaking();

  // The mould is tapped: the cake gives way to its cut layer, the mould leaves.
  void Mold();
  // The mould has gone: piping begins.
  void One();
};

}  // namespace dk::game
