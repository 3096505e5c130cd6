#include "platform/input/Input.hpp"

#include <cassert>

#include "platform/base/Context.hpp"

namespace dk {

Input& Input::Current() {
  Context* c = CurrentContext();
  assert(c && c->input && "Input::Current() outside a host");
  return *c->input;
}

void Input::BeginFrame() {
  // A press and release between two frames still counts as one press.
  bool pressed = rawPressed_ || pressLatched_;
  pointer_.down = pressed && !pointer_.held;
  pointer_.up = !pressed && pointer_.held;
  if (pointer_.down && !rawPressed_) {
    pointer_.held = true;  // released again next frame
  } else {
    pointer_.held = pressed;
  }
  pressLatched_ = false;
  bool back = rawBack_ || backLatched_;
  backDown_ = back && !backHeld_;
  backHeld_ = back;
  backLatched_ = false;
}

}  // namespace dk
