// PipingBegCol: one cut piece of the moulding scene, filled with cream while
// the bag's tip rests on it. Tip "PipeChild" fills layer 1, tip "PipeChild1"
// layer 0; whichever layer is full first finishes the piece, and the sixth
// finished piece ends the cream step.
#pragma once

#include <string>
#include <vector>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class PipingBegCol : public dk::Behaviour {
 public:
  std::vector<std::string> Colors;  // cream sprite per colour index

  void OnTriggerStay(dk::Collider3D& other) override;

 private:
  void Finish();
  bool finished_ = false;
};

}  // namespace dk::game
