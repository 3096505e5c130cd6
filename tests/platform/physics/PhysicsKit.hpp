// A headless host with a main camera and helpers that build collider boxes,
// plus a script that records the physics and touch hooks it hears.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/script/Behaviour.hpp"
#include "support/TestHost.hpp"

namespace dk::test {

// Lines such as "A enter2D B", "A stay B", "A down", in the order heard.
std::vector<std::string>& Heard();
int HeardCount(const std::string& line);

class EventProbe : public Behaviour {
 public:
  std::string label;
  // Runs after each hook is recorded: (hook, the other object or empty).
  std::function<void(const std::string&, ObjectRef)> react;

  void OnTriggerEnter2D(Collider2D& o) override { Hear("enter2D", o.gameObject()); }
  void OnTriggerStay2D(Collider2D& o) override { Hear("stay2D", o.gameObject()); }
  void OnTriggerEnter(Collider3D& o) override { Hear("enter", o.gameObject()); }
  void OnTriggerStay(Collider3D& o) override { Hear("stay", o.gameObject()); }
  void OnTouchDown() override { Hear("down", {}); }
  void OnTouchDrag() override { Hear("drag", {}); }
  void OnTouchUp() override { Hear("up", {}); }
  void OnTouchCancel() override { Hear("cancel", {}); }
  void Hit() { Hear("hit", {}); }

 private:
  void Hear(const std::string& hook, ObjectRef other);
};

struct Kit {
  Kit();
  // One frame of 0.02 s: exactly one physics step.
  void Step(int n = 1) { t.Frames(n, 0.02f); }
  ObjectRef Make(const std::string& name, Vec3 pos, ObjectRef parent = {});
  ObjectRef Box2D(const std::string& name, Vec3 pos, Vec2 size = {1, 1}, ObjectRef parent = {});
  ObjectRef Box3D(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1}, ObjectRef parent = {});
  EventProbe& Probe(ObjectRef o);
  Vec2 Screen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  World& world() { return t.host.world(); }

  TestHost t{"", "basic"};
};

}  // namespace dk::test
