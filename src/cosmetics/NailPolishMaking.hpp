// NailPolishMaking: the taps of the nail polish scene. Three taps shake the
// polish base (re-picturing it on the second and third) and send it away to
// show the first portion; a tap on the centre nail, once the cut has
// enabled it, re-pictures it, sends it away and shows the second portion.
#pragma once

#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class NailPolishMaking : public dk::Behaviour {
 public:
  dk::ObjectRef BaseMain;
  std::vector<std::string> ChangeSp;  // 0, 1: base after taps 2 and 3; 2: the tapped nail
  dk::ObjectRef MainNail;
  std::vector<dk::ObjectRef> PortionI;
  dk::ObjectRef PortionII;

  // GameManager.Count counts the base taps from 0.
  void Start() override;
  // The base's button: one tap.
  dk::Routine BaseClick();
  // The nail's button: the nail step.
  dk::Routine NailChange();
};

}  // namespace dk::game
