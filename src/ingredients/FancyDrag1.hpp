// FancyDrag1: the drop-zone tools of the later plain-cake scenes. Each acts
// once its object reaches its zone while dragged: the batter bowl (tag "1")
// fills the tin, the tin (tag "2") goes into the oven, the knife "Knif"
// starts cutting, and the piping bag "Pipe" colours the next cake piece.
#pragma once

#include "ingredients/FancyDragBase.hpp"

namespace dk::game {

class FancyDrag1 : public FancyDragBase {
 public:
  dk::Vec3 defPos;  // where the press found the object; tags "1" and "2" return here

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  static constexpr int kPieces = 7;  // cake pieces "1".."7" the pipe colours
  static constexpr float kFillSeconds = 3;

 private:
  void PourBatter();
  void IntoOven();
  void StartCutting();
  void FillPiece();
};

}  // namespace dk::game
