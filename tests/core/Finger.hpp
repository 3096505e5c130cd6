// A child's finger on the headless host: pressed, moved and lifted at world
// points, one frame per step (1/60 s), as a child drags.
#pragma once

#include "core/GameTestHost.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"

namespace dk::test {

struct Finger {
  GameRun& run;
  Vec2 Screen(Vec3 w) const { return Camera::Main()->WorldToScreen(w); }
  void Down(Vec3 at) {
    Input::Current().SetPointer(true, Screen(at));
    run.Frames(1);
  }
  // Held down at `to` for `frames`.
  void Move(Vec3 to, int frames = 1) {
    Input::Current().SetPointer(true, Screen(to));
    run.Frames(frames);
  }
  // Moves in even steps from `from` to `to`, one frame each.
  void MoveTo(Vec3 from, Vec3 to, int frames = 20) {
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
  }
  void Up(Vec3 at) {
    Input::Current().SetPointer(false, Screen(at));
    run.Frames(1);
  }
  // Lifts where the finger is.
  void Up() {
    Input::Current().SetPointer(false, Input::Current().pointer().position);
    run.Frames(1);
  }
  void Drag(Vec3 from, Vec3 to, int frames = 20) {
    Down(from);
    MoveTo(from, to, frames);
    Up(to);
  }
  // Presses the object where it is and drags it to `to` over `frames`.
  void Drag(const char* object, Vec3 to, int frames = 10, bool lift = true) {
    Vec3 from = ObjectRef::Find(object).Position();
    Down(from);
    MoveTo(from, to, frames);
    if (lift) Up();
  }
};

}  // namespace dk::test
