/*
 * Tips the object once, then leaves the swinging to a looping tween.
 */
#include "feedback/Rotstion.hpp"

#include "platform/object/ClassInfo.hpp"
#include "platform/tween/HashTween.hpp"

namespace dk::game {

void Rotstion::Start() {
  dk::ObjectRef o = gameObject();
  // With the default -5, an object at z 0 tips to 5 first, then swings to -5 and back.
  o.SetLocalEulerAngles(o.LocalEulerAngles() + dk::Vec3{0, 0, -rotationvalue});
  dk::HashTween::RotateTo(o, 'z', rotationvalue, time, "linear", dk::HashTween::LoopType::PingPong);
}

DK_REGISTER_CLASS(Rotstion) {
  c.Field("rotationvalue", &Rotstion::rotationvalue).Field("time", &Rotstion::time);
}

}  // namespace dk::game
