/*
 * Drags an object within a fixed rectangle; each drag frame relies on the grab offset taken at the
 * press.
 */
#include "ingredients/FancyDrag2.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void FancyDrag2::OnTouchDown() {
  TakeOffset();
  drag::SetCursorVisible(input(), false);
  ActionDownEvent.Invoke();
  defPos = gameObject().Position();
}

void FancyDrag2::OnTouchDrag() {
  dk::Vec3 t = Target();
  // Only x and y are held: a target x of 2.5 becomes 2.
  gameObject().SetPosition({drag::Clamp(t.x, kXMin, kXMax), drag::Clamp(t.y, kYMin, kYMax), t.z});
  ActionMoveEvent.Invoke();
}

void FancyDrag2::OnTouchUp() {
  drag::SetCursorVisible(input(), true);
  ActionUpEvent.Invoke();
}

DK_REGISTER_CLASS(FancyDrag2) {
  c.Field("defPos", &FancyDrag2::defPos);
}

}  // namespace dk::game
