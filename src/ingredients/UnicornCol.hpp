// UnicornCol: the bowl and the pot of the lines that drag with Drag. The same
// pours as BFCol (Pour.hpp) over fewer names, and a single pot.
#pragma once

#include <span>

#include "ingredients/BowlState.hpp"
#include "ingredients/Pour.hpp"

namespace dk::game {

class UnicornCol : public BowlState {
 public:
  void OnTriggerEnter2D(dk::Collider2D& other) override;
  void OnTriggerEnter(dk::Collider3D& other) override;

  static std::span<const PourRow> Rows();
};

}  // namespace dk::game
