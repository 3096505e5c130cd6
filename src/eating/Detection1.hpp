// Detection1: the captain cake's growing base. While the dragged base
// ("cake-base", the Tractor) overlaps this object it grows a little each
// frame; at full size the base is sent away and the mould slides in. The
// slider FancyDrag3 switches it on only while the base is dragged.
#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class Detection1 : public dk::Behaviour {
 public:
  dk::ObjectRef Tractor;
  float x = 0.3f;  // the object's scale
  float y = 1;
  dk::ObjectRef Ind;
  dk::ObjectRef Cake1, Cake2, Cake3;
  dk::ComponentRef<dk::ParticleEmitter> Main;
  dk::ComponentRef<dk::AudioSource> Main1;

  void Start() override;
  void Update() override;

 private:
  void Complete();
  bool warned_ = false;
};

}  // namespace dk::game
