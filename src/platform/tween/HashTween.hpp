// HashTween: the hash-argument tween, a small tween that lives as a
// component on its object (so a script can remove "the object's hash tween")
// and is set up by named arguments, in code or in a scene file:
//   {"type": "HashTween", "kind": "rotateTo", "axis": "z", "amount": -5,
//    "time": 0.3, "easeType": "linear", "loopType": "pingPong"}
// Rotation amounts are degrees (rotate-by -360 is one full turn back). It
// advances with scaled time while its object is active and it is enabled;
// one without loops removes itself when done.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace dk {

class HashTween : public Component {
 public:
  enum class LoopType { None, Loop, PingPong };

  // ---- set up (scene fields) ----
  std::string kind = "rotateTo";  // rotateTo | rotateBy | scaleTo | moveTo
  std::string axis = "z";         // rotateTo, rotateBy: the one axis turned
  float amount = 0;               // rotateTo: the angle; rotateBy: degrees to add
  Vec3 to;                        // scaleTo, moveTo: the end value
  float time = 1;
  float delay = 0;
  std::string easeType = "easeOutExpo";  // linear, easeInOutSine, easeOutBack, ...
  std::string loopType = "none";         // none | loop | pingPong
  bool isLocal = false;                  // local rather than world rotation / position

  // ---- adding one at run time (each adds a new component) ----
  static HashTween& RotateTo(ObjectRef o, char axis, float degrees, float time,
                             std::string_view ease = "linear", LoopType loop = LoopType::None,
                             float delay = 0);
  static HashTween& RotateBy(ObjectRef o, char axis, float degrees, float time,
                             std::string_view ease = "linear", LoopType loop = LoopType::None,
                             float delay = 0);
  static HashTween& ScaleTo(ObjectRef o, Vec3 to, float time, std::string_view ease = "linear",
                            LoopType loop = LoopType::None, float delay = 0);
  static HashTween& MoveTo(ObjectRef o, Vec3 to, float time, std::string_view ease = "linear",
                           LoopType loop = LoopType::None, float delay = 0);

  bool started() const { return run_.started; }
  bool finished() const { return run_.finished; }

  // Steps the tween by `dt` seconds (the tween phase does this each frame).
  void Advance(float dt);

 private:
  enum class Op { RotateTo, RotateBy, ScaleTo, MoveTo };
  void Begin();
  void Write(float eased);
  void Resolve();

  // Play state, read from the fields on the first step; a copy starts afresh.
  struct Run {
    bool resolved = false, started = false, finished = false;
    Op op = Op::RotateTo;
    int axis = 2;
    Ease ease = Ease::OutExpo;
    LoopType loop = LoopType::None;
    double clock = 0;
    Vec3 from, end;
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }
  } run_;
};

}  // namespace dk
