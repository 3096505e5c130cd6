// SCreaming: the superhero's first creaming: two passes with the first bag, five with
// the second, which is reloaded in a new colour after each; then code 13.
#pragma once

#include "cream/CreamingFamily.hpp"

namespace dk::game {

class SCreaming : public CreamingFamily {
 public:
  std::span<const CreamPass> Passes() const override;
  CreamMember Member() const override;
};

}  // namespace dk::game
