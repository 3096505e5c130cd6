// EatScript: eating on an end screen. The end-screen routines add it to
// "bg", whose collider covers the eatable area; every press bites there.
#pragma once

#include "eating/BiteTouch.hpp"
#include "eating/FinalScene.hpp"

namespace dk::game {

class EatScript : public BiteTouch<FinalScene> {};

}  // namespace dk::game
