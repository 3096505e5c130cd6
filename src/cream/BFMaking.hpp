// BFMaking: the berry cake's last scene. Three cream parts (Done1, Done2,
// then Done4), then its own end screen: the cake moves into place, the end
// buttons come in and the cake is eaten.
#pragma once

#include "cream/MakingFamily.hpp"

namespace dk::game {

class BFMaking : public MakingFamily {
 public:
  BFMaking();

  // The end screen; it runs once however often "Next" is tapped.
  dk::Routine Next2();
  void EatAgain();
  dk::Routine home();
  dk::Routine replay();
  dk::Routine rate();

 private:
  bool endStarted_ = false;
};

}  // namespace dk::game
