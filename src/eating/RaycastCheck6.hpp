// RaycastCheck6: draws the knife's cut line. While the finger is held over
// any collider it stamps a copy of "DPM" under it, parented to "Holder".
#pragma once

#include "game/Doors.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class RaycastCheck6 : public dk::Behaviour, public CuttingCheck {
 public:
  void StartChecking() override { enabled = true; }
  dk::Vec3 screenPoint;  // z: the depth of the touch's world point (never written)
  dk::Vec3 offset;       // the last touch world point
  dk::ObjectRef RayCastObject;

  // One stamp per frame while held over a collider, and only where the finger
  // has moved since the last stamp.
  void Update() override;

 private:
  bool stamped_ = false;
  dk::Vec3 lastStamp_;
};

}  // namespace dk::game
