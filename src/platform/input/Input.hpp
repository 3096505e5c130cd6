// Input state: one pointer (mouse button 0 or the first touch) and the back
// key (Escape, or the device back button). Screen positions are pixels with
// the origin at the bottom-left, y up. A backend or the bot writes the raw
// state; the host turns it into per-frame edges, and TouchHooks.hpp delivers
// the press, drag and release to the object under the pointer.
#pragma once

#include "platform/math/Vec.hpp"

namespace dk {

struct PointerState {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // went up this frame
  Vec2 position;    // screen pixels
};

class Input {
 public:
  static Input& Current();  // the running host's input; asserts that one runs

  // Raw state, written by the desktop backend or scripted input.
  void SetPointer(bool pressed, Vec2 screenPos) {
    rawPressed_ = pressed;
    pointer_.position = screenPos;
    if (pressed) pressLatched_ = true;
  }
  void MovePointer(Vec2 screenPos) { pointer_.position = screenPos; }
  void SetBackKey(bool pressed) {
    rawBack_ = pressed;
    if (pressed) backLatched_ = true;
  }

  // Called once per frame by the host before the input hooks.
  void BeginFrame();

  const PointerState& pointer() const { return pointer_; }
  bool BackKeyDown() const { return backDown_; }
  bool BackKeyHeld() const { return backHeld_; }
  bool cursorVisible = true;

  // Screen size in pixels (the letterboxed game area).
  Vec2 screenSize{600, 900};

 private:
  PointerState pointer_;
  bool rawPressed_ = false, pressLatched_ = false;
  bool rawBack_ = false, backLatched_ = false;
  bool backDown_ = false, backHeld_ = false;
};

}  // namespace dk
