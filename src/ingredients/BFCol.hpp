// BFCol: the bowl and pots of the lines that drag with BFDrag. Each body
// that enters its trigger runs the pour of its name (Pour.hpp); the batter
// goes into two pots, with Once in between making the bowl draggable again.
#pragma once

#include <span>

#include "ingredients/BowlState.hpp"
#include "ingredients/Pour.hpp"

namespace dk::game {

class BFCol : public BowlState {
 public:
  void OnTriggerEnter2D(dk::Collider2D& other) override;
  void OnTriggerEnter(dk::Collider3D& other) override;
  // The first pot is full: the second pot takes the bowl.
  void Once();

  static std::span<const PourRow> Rows();
};

// What Once does (BFCol1's Once too): GameManager.OneTime is set, "hand-in"
// shows and "BowlBaking1" becomes draggable again.
void ReleaseBatterBowl();

}  // namespace dk::game
