// SelectionScreen: where a dessert line is chosen. On arrival it counts a
// rate-popup event, lowers the menu music, clears the previous line's cookie
// flag and scrolls the list once to show everything; each dessert button
// passes its destination code to Selection.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class SelectionScreen : public dk::Behaviour {
 public:
  void Start() override;
  void Selection(int code);
};

}  // namespace dk::game
