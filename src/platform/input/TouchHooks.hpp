// Touch hooks: each frame, after the input state is read, the pointer's
// press, drag and release reach the object under the pointer.
//   - press (the pointer went down this frame): the topmost object under the
//     pointer (Picking.hpp) is taken; its scripts get OnTouchDown, then its
//     ToolkitButton (while enabled) and its UIButton (while interactable and
//     enabled) are pressed, calling their bound handlers;
//   - drag: on every later frame while the pointer is held, that object's
//     scripts get OnTouchDrag, even when the pointer has left the object;
//   - release (the pointer went up): its scripts get OnTouchUp;
//   - a script that heard the press and stops hearing the touch before the
//     release (disabled, removed, its object deactivated) gets OnTouchCancel
//     once, and nothing more of that touch even if it comes back.
// Hooks go to the enabled, created scripts of the object while it is active;
// a script removed in the meantime hears nothing more.
#pragma once

#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk {

class Behaviour;
class Input;

class TouchDispatcher {
 public:
  void Step(const Input& input);
  // The object the current touch pressed (empty between touches).
  ObjectRef pressed() const { return pressed_; }

 private:
  void CancelLost();
  ObjectRef pressed_;
  // Scripts of `pressed_` that heard the press and still hear the touch, and
  // those cancelled during it.
  std::vector<Behaviour*> heard_, cancelled_;
};

}  // namespace dk
