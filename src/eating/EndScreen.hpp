// EndScreen: what every end-screen routine shares once the dessert is in
// place: the next button leaves, the home, rate and title come in, eating
// begins on "bg", and the eat-again button follows after a while. Used by
// the topping family and BFMaking.
#pragma once

#include <string_view>

#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// Slides `nextButton` off screen and brings "rateus", "hoome" and "text" in.
void BringEndButtons(std::string_view nextButton);
// The name of a dessert's outline mask: a bite's edge shows only inside it.
inline constexpr std::string_view kBiteShape = "BiteShape";

// Everything drawn under `dessert` is hidden where a bite is (sorting orders
// outside the bites' range, like the plate, stay whole); the piping guides'
// masks under it stop applying, its kBiteShape outlines keep applying.
void MakeEatable(dk::ObjectRef dessert);
// Adds FinalScene and then EatScript to "bg": eating begins, and the album's
// camera button comes in. Once only: a "bg" that already eats is left as it is.
void AttachEating();
// "eatagain" slides in after its delay.
void BringEatAgain();

}  // namespace dk::game
