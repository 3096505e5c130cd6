// FancyDrag: the drag tool of the first plain-cake scene. Ingredients tagged
// "1".."9" land when dragged into the bowl zone (their layer shows, the count
// in GameManager.particle grows); after the ninth the two mixer tools "B"
// (moves in a small box) and "S" (moves only sideways) come in and run the
// "Mix" animation while dragged; the first to finish brings "Button" in.
#pragma once

#include "ingredients/FancyDragBase.hpp"

namespace dk::game {

class FancyDrag : public FancyDragBase {
 public:
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  // All nine ingredients in: the tools and the bowl slide into place.
  void check();
  // The first mixer tool finished: the next button slides in.
  void check1();

  static constexpr int kIngredients = 9;

 private:
  // Returns true when the tool finished mixing on this frame.
  bool MixWith(const char* otherTool, const char* sound, dk::Vec3 at);
  void LandIngredient(int tag);

  dk::Vec3 defpost;
};

}  // namespace dk::game
