// Creaming: the unicorn cake's creaming: one bag, two passes, then Next (next scene).
#pragma once

#include "cream/CreamingFamily.hpp"

namespace dk::game {

class Creaming : public CreamingFamily {
 public:
  std::span<const CreamPass> Passes() const override;
};

}  // namespace dk::game
