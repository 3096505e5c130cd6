// DoNotDest: the back key's way home. Its object survives scene loads; the
// back key in any scene after the first loads build index 0.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class DoNotDest : public dk::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace dk::game
