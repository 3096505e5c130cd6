/*
 * Leaves a trail of stamps under the held pointer. Each frame it casts a ray, converts the pointer
 * to a world point flattened to z 0, and copies DPM there unless the point equals the last one.
 * RayCastCount's Finish disables this script when the cut ends.
 */
#include "eating/RaycastCheck6.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Physics.hpp"

namespace dk::game {

namespace {
constexpr float kReach = 100;
}

void RaycastCheck6::Update() {
  const dk::PointerState& p = input().pointer();
  dk::Camera* cam = dk::Camera::Main();
  dk::RaycastHit hit;
  if (!p.held || !cam || !dk::Physics::Raycast(p.position, kReach, hit)) return;
  offset = cam->ScreenToWorld(p.position, screenPoint.z);
  dk::Vec3 at{offset.x, offset.y, 0};
  // A finger held still would pile a stamp on the same spot every frame.
  if (stamped_ && at == lastStamp_) return;
  dk::ObjectRef holder = dk::ObjectRef::Find("Holder");
  dk::ObjectRef stamp = world().Instantiate(dk::ObjectRef::Find("DPM"), at);
  // A failed copy leaves the last point unrecorded, so the next frame tries the same spot again.
  if (!stamp) return;
  stamp.SetEulerAngles({0, 0, 0});
  stamp.SetParent(holder, true);
  // Marks lastStamp_ as a real point; before this the first touch is not compared with it.
  stamped_ = true;
  lastStamp_ = at;
}

DK_REGISTER_CLASS(RaycastCheck6) {
  c.Looks({"DPM", "Holder"});
  c.Field("screenPoint", &RaycastCheck6::screenPoint)
      .Field("offset", &RaycastCheck6::offset)
      .Field("RayCastObject", &RaycastCheck6::RayCastObject);
}

}  // namespace dk::game
