// BgSoundScript: keeps a music track playing across scene loads.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BgSoundScript : public dk::Behaviour {
 public:
  void Start() override;
};

}  // namespace dk::game
