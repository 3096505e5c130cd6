// Moulding: the six-piece moulding step. Each press of the mould button
// stamps one piece and moves the mould on; the sixth press turns the pieces
// into cut shapes one by one and opens the colour panel, whose choice skins
// the piping bag that fills the pieces (PipingBegCol).
#pragma once

#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class Moulding : public dk::Behaviour {
 public:
  dk::ObjectRef Floor;                   // flour heap, gone once used up
  dk::ObjectRef FloorTable;              // flour on the table, faded in
  dk::ObjectRef Mould;                   // the mould with the button that starts MouldBtn
  std::vector<dk::ObjectRef> moulditms;  // stamp spots, in stamping order
  std::vector<std::string> Pipingbeg;    // piping bag picture per colour
  dk::ObjectRef pipe;
  std::vector<dk::ObjectRef> PortionII, PortionIII;
  dk::ObjectRef Panel;  // colour panel (buttons call ColorChange)

  // Clears the filled-piece count and the press count of an earlier visit.
  void Start() override;
  // The mould's button: one stamp.
  dk::Routine MouldBtn();
  // A colour button: re-skins the bag and brings it in.
  void ColorChange(int Select);

 private:
  dk::Routine RevealShapes();
};

}  // namespace dk::game
