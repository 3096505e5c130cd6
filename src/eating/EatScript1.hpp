// EatScript1: eating placed by the content on its own object; bites go
// under "ContainerB" (EatRect1).
#pragma once

#include "eating/BiteTouch.hpp"
#include "eating/EatRect1.hpp"

namespace dk::game {

class EatScript1 : public BiteTouch<EatRect1> {};

}  // namespace dk::game
