// Baking: the oven step for one or two pots. The door opens, the pot(s) go
// in, the knob starts a 5 s bake behind a filling bar, then the baked pots
// come out with praise and the next button slides in, leaving by destination
// code (Next) or by build order (Next1).
#pragma once

#include <string>
#include <vector>

#include "platform/object/ComponentRef.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class Baking : public dk::Behaviour {
 public:
  std::vector<std::string> Doors;
  dk::ObjectRef DoorObj;
  dk::ObjectRef POTOBJ;
  dk::ObjectRef POTOBJ1;
  dk::ObjectRef bar;
  std::vector<dk::ObjectRef> Hands;
  std::string PotChange;
  std::vector<dk::ComponentRef<dk::ParticleEmitter>> Effects;
  std::vector<dk::ObjectRef> Lipstickobj;
  std::string Lipstickchange;
  int Levelnumber = 0;
  dk::ObjectRef CalloutObj;
  std::vector<dk::ObjectRef> OvenBtns;

  void Start() override;
  void DoorBtn();
  dk::Routine PotBtn();
  dk::Routine PotBtn1();
  dk::Routine BTNPlay1();
  dk::Routine BTNPlay();
  void Next();
  void Next1();

 private:
  dk::Routine Opening();
  dk::Routine Bake(bool twoPots);
  dk::Routine CloseDoor(int doorOrder);
  dk::ObjectRef Hand(size_t i) const;
  dk::ObjectRef Knob() const;
  void PlayEffect(size_t i) const;

  int x = 0;
};

}  // namespace dk::game
