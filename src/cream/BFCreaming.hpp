// BFCreaming: the berry cake's creaming: a pass, the emptied bowl comes back to be poured
// again (as "bowl1", see BFCol1), a second pass. Next or Next1 leave.
#pragma once

#include "cream/CreamingFamily.hpp"

namespace dk::game {

class BFCreaming : public CreamingFamily {
 public:
  std::string Bowl, Bowl1;  // the emptied looks of "bowl" and "bowl1"
  void Start() override;
  void Next1();
  // The bowl has come back: it becomes "bowl1", draggable, and the cake takes it.
  void First();
  std::span<const CreamPass> Passes() const override;
};

}  // namespace dk::game
