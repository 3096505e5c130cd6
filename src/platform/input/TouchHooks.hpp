// Touch hooks: each frame, after the input state is read, the pointer's
// press, drag and release reach the object under the pointer.
//   - press (the pointer went down this frame): the topmost object under the
//     pointer (Picking.hpp) is taken; its scripts get OnTouchDown, then its
//     ToolkitButton (while enabled) and its UIButton (while interactable and
//     enabled) are pressed, calling their bound handlers;
//   - drag: on every later frame while the pointer is held, that object's
//     scripts get OnTouchDrag, even when the pointer has left the object;
//   - release (the pointer went up): its scripts get OnTouchUp.
// Hooks go to the enabled, created scripts of the object while it is active;
// a script removed in the meantime hears nothing more.
#pragma once

#include "platform/object/ObjectRef.hpp"

namespace dk {

class Input;

class TouchDispatcher {
 public:
  void Step(const Input& input);
  // The object the current touch pressed (empty between touches).
  ObjectRef pressed() const { return pressed_; }

 private:
  ObjectRef pressed_;
};

}  // namespace dk
