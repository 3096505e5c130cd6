// DrawLine: free-hand cream that follows the touch anywhere on the screen.
// A touch opens a line copy under `lineParent`; every held frame adds the
// touch point once it has moved more than `threshold`; the release ends it.
#pragma once

#include "cream/CreamLine.hpp"

namespace dk::game {

class DrawLine : public CreamLine {
 public:
  void Update() override;
};

}  // namespace dk::game
