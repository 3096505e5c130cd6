// SuperManCreaming: the superhero's second creaming: two passes per bag; at the end the
// "superman" figure moves in and can be pressed to fly onto the cake.
#pragma once

#include "cream/CreamingFamily.hpp"

namespace dk::game {

class SuperManCreaming : public CreamingFamily {
 public:
  dk::Routine SuperMan();
  std::span<const CreamPass> Passes() const override;
  CreamMember Member() const override;
};

}  // namespace dk::game
