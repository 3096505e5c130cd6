// FCreaming: the frozen dessert's creaming: four layers jump onto the stack, one pass each;
// then the knife scrapes (Detection) and a last pass closes it.
#pragma once

#include "cream/CreamingFamily.hpp"
#include "game/Doors.hpp"

namespace dk::game {

class FCreaming : public CreamingFamily, public ScrapedCream {
 public:
  // The bag, the bowl and the last group of checks come back.
  void ScrapingDone() override;
  std::span<const CreamPass> Passes() const override;
  CreamMember Member() const override;
};

}  // namespace dk::game
