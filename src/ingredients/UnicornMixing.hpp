// UnicornMixing: the scene script of the mixing scenes. It brings the first
// two containers into reach, shows and closes the recipe page (lines appear
// one by one to the typing sound), lets the child choose one of two mixers,
// keeps the two flags the drag scripts run the mixing by, and goes on to the
// next scene when the next button is pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class UnicornMixing : public dk::Behaviour {
 public:
  bool CheckAni = false;
  std::vector<dk::ObjectRef> Movingbj;
  std::vector<dk::Vec2> PSTS;
  dk::ObjectRef Page;
  dk::ObjectRef Mask;
  std::vector<dk::ObjectRef> MaskAll;
  dk::ObjectRef Text;
  std::vector<dk::ObjectRef> Items;
  dk::ObjectRef Cross;
  dk::ObjectRef Black;
  dk::ComponentRef<dk::AudioSource> KeyBoard;
  dk::ObjectRef RecipeBtn;
  dk::ObjectRef RecipeObj;
  std::vector<dk::ObjectRef> Mixer;
  dk::ObjectRef Main;
  bool CheckMixer = false;
  std::vector<std::string> MixerSounds;
  dk::ComponentRef<dk::Animator> Mixingani;
  std::vector<std::string> Chnage;
  dk::ObjectRef CalloutObj;

  void Start() override;
  dk::Routine PageMove();
  dk::Routine CrossBtn();
  void SelectMixer(int Select);
  void Next();

  // The scene's one instance, or nullptr.
  static UnicornMixing* Instance();

 private:
  dk::Routine Opening();
  // Jumps Movingbj 0 and 1 to their places, skipping any already taken.
  void BringContainers();
  bool Taken(size_t i) const;

  std::vector<dk::Vec3> maskStart_;  // where each MaskAll entry hides its line
  std::vector<bool> hadDrag_;        // which Movingbj could be dragged at the start
};

}  // namespace dk::game
