// TweenAnimation: a tween set up in a scene file (an idle bob, a pulse, a
// slide) that plays on its own object. With `autoplay` it starts when its
// script hooks start (the first frame of the scene); scripts Pause, Play and
// Restart it.
//   {"type": "TweenAnimation", "kind": "moveY", "value": 0.2, "relative": true,
//    "duration": 0.8, "ease": "InOutSine", "loops": -1, "loopType": "yoyo"}
#pragma once

#include <string>

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"

namespace dk {

class TweenAnimation : public Behaviour {
 public:
  // move moveX moveY moveZ localMove localMoveX localMoveY localMoveZ jump localJump
  // rotate localRotate scale fade color punchScale punchRotation punchPosition
  std::string kind = "move";
  Vec3 to;               // vector kinds (move, jump, rotate, scale, punches)
  float value = 0;       // one-value kinds (axis moves, fade); scale when `uniform`
  bool uniform = false;  // scale: every axis to `value`
  Color color;           // color
  float duration = 1;
  std::string ease;  // empty: the kind's default (OutQuad; Linear for jumps and punches)
  float delay = 0;
  int loops = 1;                     // -1: endless
  std::string loopType = "restart";  // restart | yoyo
  bool relative = false;
  bool autoplay = true;
  std::string rotateMode = "fast";  // fast | beyond360 | worldAxisAdd
  float power = 1;                  // jump
  int jumps = 1;
  int vibrato = 10;  // punches
  float elasticity = 1;

  void Start() override;
  void OnDestroy() override;

  // Starts the tween, or resumes it where it was paused.
  void Play();
  // Holds the tween where it is; before it started, keeps it from autoplaying.
  void Pause();
  // Puts the object back as it was when the tween first started and plays from the top.
  void Restart();
  bool IsPlaying() const { return run_.handle.IsPlaying(); }
  TweenHandle handle() const { return run_.handle; }

 private:
  TweenHandle Create();

  // Play state; a copy of the object starts with none.
  struct Run {
    TweenHandle handle;
    bool created = false, paused = false, snapped = false;
    Vec3 position, euler, scale;
    Color color;
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }
  } run_;
};

}  // namespace dk
