// The tween service: timed changes of transforms, sprite colours and script
// values, with an ease, a delay, loops and start/completion actions.
//   Tween::MoveX(oven, 0, 1).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([&] { ... });
// Start values are read when a tween actually starts (after its delay). A
// tween created during an update starts advancing in the next update. A
// tween whose target is destroyed is killed silently (no action runs).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of `t` in 0..1.
float Evaluate(Ease ease, float t);
// "OutBack" → Ease::OutBack; false when unknown.
bool ParseEase(std::string_view name, Ease& out);

enum class LoopType { Restart, Yoyo };  // Yoyo: back and forth
// Fast: each axis the short way (350 → 10 turns +20), angles kept in 0..360.
// FastBeyond360: the raw angles (a relative -360 is one full turn back).
// WorldAxisAdd: the value is a turn added about the world axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd };

// A handle to a tween in the service; it goes stale (all calls no-ops) when
// the tween ends or is killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint32_t slot, uint32_t gen) : slot_(slot), gen_(gen) {}

  TweenHandle& SetEase(Ease e);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& SetRelative(bool relative = true);  // the end value is an offset from the start
  // A paused tween holds its value and clock (its target going away still kills it).
  TweenHandle& Pause();
  TweenHandle& Play();
  bool IsPaused() const;
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;  // started (past its delay) and not done
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }

 private:
  uint32_t slot_ = 0, gen_ = 0;
};

namespace Tween {

TweenHandle Move(ObjectRef o, Vec3 to, float duration);
TweenHandle MoveX(ObjectRef o, float to, float duration);
TweenHandle MoveY(ObjectRef o, float to, float duration);
TweenHandle MoveZ(ObjectRef o, float to, float duration);
TweenHandle LocalMove(ObjectRef o, Vec3 to, float duration);
TweenHandle LocalMoveX(ObjectRef o, float to, float duration);
TweenHandle LocalMoveY(ObjectRef o, float to, float duration);
TweenHandle LocalMoveZ(ObjectRef o, float to, float duration);
// Hops of `power` above a baseline that goes from start to end. Jumps and
// punches run on an even (Linear) timeline unless an ease is set: their shape
// is built in.
TweenHandle Jump(ObjectRef o, Vec3 to, float power, int jumps, float duration);
TweenHandle LocalJump(ObjectRef o, Vec3 to, float power, int jumps, float duration);
TweenHandle Rotate(ObjectRef o, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(ObjectRef o, Vec3 eulerTo, float duration,
                        RotateMode mode = RotateMode::Fast);
TweenHandle Scale(ObjectRef o, Vec3 to, float duration);
TweenHandle Scale(ObjectRef o, float to, float duration);
// Decaying oscillations around the start value that end exactly on it.
TweenHandle PunchScale(ObjectRef o, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1);
TweenHandle PunchRotation(ObjectRef o, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle PunchPosition(ObjectRef o, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
// Alpha / colour of the object's sprite (sprite renderer, toolkit sprite, UI image or text).
TweenHandle Fade(ObjectRef o, float alpha, float duration);
TweenHandle ColorTo(ObjectRef o, Color to, float duration);
// A value for scripts; `owner` (optional) kills it with its object.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> set,
                  ObjectRef owner = {});
// The same, written straight into `*value` (the cheapest kind of tween);
// `value` must outlive the tween, so give the owner that holds it.
TweenHandle Float(float from, float to, float duration, float* value, ObjectRef owner = {});
TweenHandle Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set,
                   ObjectRef owner = {});
// A pause that only runs actions (a delayed call).
TweenHandle Delay(float seconds, std::function<void()> fn, ObjectRef owner = {});

// Kills every tween on the object (without running completion actions unless asked).
int Kill(ObjectRef o, bool complete = false);
int ActiveCount();

}  // namespace Tween
}  // namespace dk
