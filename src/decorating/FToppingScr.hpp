// FToppingScr: the frozen dessert's topping scene. The family's scene with
// its own row: slot 2 does not count toward the next button, the first and
// fourth landings clear the default decorations of "Pattern", and the end
// screen carries "Pattern" (not "Cake2") to its place.
#pragma once

#include "decorating/ToppingFamily.hpp"

namespace dk::game {

class FToppingScr : public ToppingFamily {
 public:
  FToppingScr();
};

}  // namespace dk::game
