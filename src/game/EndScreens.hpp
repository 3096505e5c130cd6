// EndScreens: the door to the end screen every making line finishes on. The
// cream and decorating steps call these; eating owns them (eating/EndScreen.cpp,
// eating/EatAgain.cpp), so no step reaches into eating's insides.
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
// The album's camera button slides in, on a screen that has one (eating began
// in a way of its own, as the cookies' does).
void ShowAlbumCamera();

// Makes the end screen's dessert whole again; every end-screen script's
// `EatAgain` handler calls this. Particles, a click, then every bite and crumb
// under "ToppingParentEat" goes (at the end of this frame). Bites under
// "ContainerB" stay.
void EatAgain();

}  // namespace dk::game
