// A child's finger on the headless host: press on a world point, move it over
// frames, lift. Frames are 1/60 s.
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
  // Moves in even steps to `to`, one frame each.
  void MoveTo(Vec3 from, Vec3 to, int frames = 20) {
    for (int i = 1; i <= frames; ++i) {
      Input::Current().SetPointer(true, Screen(Lerp(from, to, float(i) / frames)));
      run.Frames(1);
    }
  }
  void Up(Vec3 at) {
    Input::Current().SetPointer(false, Screen(at));
    run.Frames(1);
  }
  void Drag(Vec3 from, Vec3 to, int frames = 20) {
    Down(from);
    MoveTo(from, to, frames);
    Up(to);
  }
};

}  // namespace dk::test
