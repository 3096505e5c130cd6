// Detection: the knife step of the frozen creaming. While the dragged knife
// (`Tractor`, "knife2") overlaps this object, the object's smooth coat fades
// in and the rough cake pictures fade out, a little every frame; when the
// coat is whole the knife leaves and the creaming goes on with its last pass.
#pragma once

#include "platform/object/ComponentRef.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk {
class AudioSource;
}

namespace dk::game {

class Detection : public dk::Behaviour {
 public:
  dk::ObjectRef Tractor;
  float x = 0;  // the coat's alpha
  float y = 1;  // the cake pictures' alpha
  dk::ObjectRef Ind;
  dk::ObjectRef Cake1, Cake2, Cake3;
  dk::ComponentRef<dk::ParticleEmitter> Main;
  dk::ComponentRef<dk::AudioSource> Main1;

  void Start() override;
  void Update() override;

  static constexpr float kStep = 0.004f;

 private:
  void Finish();
};

}  // namespace dk::game
