// A finger on the piping fixture: press the bag, move it through world
// points at a child's speed, lift; plus what the receiver of the checks heard.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cream/CompleteCheck.hpp"
#include "cream/DragDrop2D.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/Sprites.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
using game::CompleteCheck;
using game::DragDrop2D;

// Receives the checks' handler calls; `react` runs after each is recorded.
class PassProbe : public Behaviour {
 public:
  static std::vector<std::string>& Heard();
  static std::function<void(const std::string&)>& React();
  void Done1() { Hear("Done1"); }
  void Done2() { Hear("Done2"); }
  void Done3() { Hear("Done3"); }

 private:
  void Hear(const std::string& h) {
    Heard().push_back(h);
    if (React()) React()(h);
  }
};

struct Piping {
  Piping() : t("Piping", "cream") {
    PassProbe::Heard().clear();
    PassProbe::React() = {};
    t.Frames(1);
  }
  ~Piping() { PassProbe::React() = {}; }
  Vec2 Screen(Vec3 w) { return Camera::Main()->WorldToScreen(w); }
  void Down(Vec3 w) {
    t.host.input().SetPointer(true, Screen(w));
    t.Frames(1);
  }
  // Moves in steps of at most `step` units, one frame each.
  void MoveTo(Vec3 w, float step = 0.1f) {
    Vec3 from = Camera::Main()->ScreenToWorld(t.host.input().pointer().position, 10);
    int n = std::max(1, int(Distance(from, w) / step + 0.999f));
    for (int i = 1; i <= n; ++i) {
      t.host.input().SetPointer(true, Screen(Lerp(from, w, float(i) / float(n))));
      t.Frames(1);
    }
  }
  void Up() {
    t.host.input().SetPointer(false, t.host.input().pointer().position);
    t.Frames(1);
  }
  // Presses the bag where it rests and pipes through `points`, without lifting.
  void Pipe(std::initializer_list<Vec3> points) {
    Down(Bag().Position());
    for (Vec3 p : points) MoveTo(p);
  }
  ObjectRef Bag() { return ObjectRef::Find("Bag"); }
  DragDrop2D& Drag() { return *Bag().GetComponent<DragDrop2D>(); }
  CompleteCheck& Check() { return *ObjectRef::Find("Tip").GetComponent<CompleteCheck>(); }
  int LineCopies() { return ObjectRef::Find("Lines").ChildCount(); }
  LineRenderer* LastLine() {
    ObjectRef lines = ObjectRef::Find("Lines");
    int n = lines.ChildCount();
    return n ? lines.Child(n - 1).GetComponent<LineRenderer>() : nullptr;
  }
  std::vector<std::string>& Heard() { return PassProbe::Heard(); }
  TestHost t;
};

}  // namespace dk::test
