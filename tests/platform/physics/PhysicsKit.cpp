/*
 * Builds the small scenes of the physics tests and keeps one process-wide list of the hooks that
 * probe scripts hear. Constructing a Kit empties the list and adds the camera, so a test makes its
 * Kit before anything else. It then places boxes, attaches probes, steps and compares the lines.
 */
#include "platform/physics/PhysicsKit.hpp"

#include <algorithm>

#include "platform/object/ClassInfo.hpp"

namespace dk::test {

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

int HeardCount(const std::string& line) {
  return int(std::count(Heard().begin(), Heard().end(), line));
}

void EventProbe::Hear(const std::string& hook, ObjectRef other) {
  // Recorded before react runs, so a reaction that destroys the other object cannot alter the
  // line, such as "Tip enter2D Box".
  Heard().push_back(label + " " + hook + (other.IsValid() ? " " + other.Name() : ""));
  if (react) react(hook, other);
}

DK_REGISTER_CLASS(EventProbe) {
  c.Field("label", &EventProbe::label).Handler("Hit", &EventProbe::Hit);
}

Kit::Kit() {
  Heard().clear();
  ObjectRef cam = Make("Main Camera", {0, 0, -10});
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
}

ObjectRef Kit::Make(const std::string& name, Vec3 pos, ObjectRef parent) {
  ObjectRef o = world().Create(name, parent);
  o.SetLocalPosition(pos);
  return o;
}

ObjectRef Kit::Box2D(const std::string& name, Vec3 pos, Vec2 size, ObjectRef parent) {
  ObjectRef o = Make(name, pos, parent);
  o.AddComponent<BoxCollider2D>().size = size;
  return o;
}

ObjectRef Kit::Box3D(const std::string& name, Vec3 pos, Vec3 size, ObjectRef parent) {
  ObjectRef o = Make(name, pos, parent);
  o.AddComponent<BoxCollider3D>().size = size;
  return o;
}

EventProbe& Kit::Probe(ObjectRef o) {
  auto& p = o.AddComponent<EventProbe>();
  p.label = o.Name();
  return p;
}

}  // namespace dk::test
