// Touches on the shipped plain-cake scenes: a finger pressed, moved and lifted
// at world points, one frame per step, as a child drags.
#pragma once

#include "core/GameTestHost.hpp"
#include "platform/camera/Camera.hpp"

namespace dk::test {

struct PlainFinger {
  GameRun& run;
  Vec2 Screen(Vec3 world) const { return Camera::Main()->WorldToScreen(world); }
  void Down(Vec3 at) {
    run.host.input().SetPointer(true, Screen(at));
    run.Frames(1);
  }
  void Move(Vec3 to, int frames = 1) {
    run.host.input().SetPointer(true, Screen(to));
    run.Frames(frames);
  }
  void Up() {
    run.host.input().SetPointer(false, run.host.input().pointer().position);
    run.Frames(1);
  }
  // Presses the object where it is and drags it to `to` over `frames`.
  void Drag(const char* object, Vec3 to, int frames = 10, bool lift = true) {
    Vec3 from = ObjectRef::Find(object).Position();
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (float(i) / float(frames)));
    if (lift) Up();
  }
};

}  // namespace dk::test
