// CaptainCreaming: the captain's cake: the first bag pipes two passes, the second bag
// two more, flying off and coming back in a new colour after each.
#pragma once

#include "cream/CreamingFamily.hpp"

namespace dk::game {

class CaptainCreaming : public CreamingFamily {
 public:
  dk::Routine SuperMan();
  std::span<const CreamPass> Passes() const override;
  CreamMember Member() const override;
};

}  // namespace dk::game
