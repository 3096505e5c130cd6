/*
 * The class adds only a row of settings to ToppingFamily: kFrozen goes in through the constructor
 * and registration is left to RegisterToppingFamily.
 */
#include "decorating/FToppingScr.hpp"

#include "decorating/ToppingRegistration.hpp"

namespace dk::game {

namespace {
const ToppingMember kFrozen{
    .name = "FToppingScr",
    .slot2Counts = false,
    .hideOnDel = {1, 2},
    .hideOnDel3 = {3, 4},
    .dessertPart = "Pattern",
    .moveBothAxes = true,
    .dessertAt = {-0.09f, -2.36f, 0},
    .moveSeconds = 0.5f,
    .dessertScale = 0.85f,
};
}  // namespace

FToppingScr::FToppingScr() : ToppingFamily(kFrozen) {}

DK_REGISTER_CLASS(FToppingScr) {
  RegisterToppingFamily(c);
}

}  // namespace dk::game
