// PlainChainScene: what the first four plain-cake scene scripts share. Each
// shows the bottom banner, sets its hint hand moving for the whole scene and
// owns the next button's routine (sound, short wait, move on). A member is a
// table row plus its own extras (SceneOne.cpp .. SceneFour.cpp).
#pragma once

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

struct PlainStep {
  enum class Hint { MoveX, MoveY, Rotate };
  Hint hint;
  dk::Vec3 hintTo;  // the axis value in x (MoveX / MoveY), or the angles (Rotate)
  float hintSeconds;
  const char* nextSound;  // the audio played by the next button
  bool quietMusic;        // leaves the menu music at half volume
  int destination;        // -1: advance by build order
};

class PlainChainScene : public dk::Behaviour {
 public:
  explicit PlainChainScene(const PlainStep& step) : step_(&step) {}

  // Banner at the bottom and the looping hint hand.
  void Start() override;
  // The next button: sound, wait 0.5 s, then the row's way on. Each member's
  // `Next` handler returns this.
  dk::Routine NextRoutine();

  static constexpr int kHintLoops = 5000000;

 private:
  const PlainStep* step_;
};

}  // namespace dk::game
