/*
 * Turns, scales or moves one object over time, set up by text fields that are decoded on the first
 * step. The static builders just add a component and fill those fields, so tweens from code and
 * from scene files take the same path. Advance drives the rest in a fixed order: Resolve decodes
 * the fields into run_, the clock waits out the delay, Begin reads the start value, and Write puts
 * a blend of start and end on the object.
 */
#include "platform/tween/HashTween.hpp"

#include <cmath>

#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/services/Comfort.hpp"
#include "platform/tween/EaseCurves.hpp"
#include "platform/tween/TweenMath.hpp"

namespace dk {

namespace {

// Slack for summed frame times: with time 0.3, a clock of 0.2999999 gives t = 0.9999997, which
// ends the tween now rather than a frame later.
constexpr double kEps = 1e-6;  // as the tween service and routine waits

float& AxisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The loop type goes back to text because Resolve reads it from the string field. isLocal keeps
// its default, world space; a caller wanting local space sets it on the returned reference before
// the first step.
HashTween& Add(ObjectRef o, std::string kind, char axis, float amount, Vec3 to, float time,
               std::string_view ease, HashTween::LoopType loop, float delay) {
  HashTween& h = o.AddComponent<HashTween>();
  h.kind = std::move(kind);
  h.axis = std::string(1, axis);
  h.amount = amount;
  h.to = to;
  h.time = time;
  h.delay = delay;
  h.easeType = std::string(ease);
  h.loopType = loop == HashTween::LoopType::Loop       ? "loop"
               : loop == HashTween::LoopType::PingPong ? "pingPong"
                                                       : "none";
  return h;
}

}  // namespace

HashTween& HashTween::RotateTo(ObjectRef o, char axis, float degrees, float time,
                               std::string_view ease, LoopType loop, float delay) {
  return Add(o, "rotateTo", axis, degrees, {}, time, ease, loop, delay);
}
HashTween& HashTween::RotateBy(ObjectRef o, char axis, float degrees, float time,
                               std::string_view ease, LoopType loop, float delay) {
  return Add(o, "rotateBy", axis, degrees, {}, time, ease, loop, delay);
}
HashTween& HashTween::ScaleTo(ObjectRef o, Vec3 to, float time, std::string_view ease,
                              LoopType loop, float delay) {
  return Add(o, "scaleTo", 'z', 0, to, time, ease, loop, delay);
}
HashTween& HashTween::MoveTo(ObjectRef o, Vec3 to, float time, std::string_view ease, LoopType loop,
                             float delay) {
  return Add(o, "moveTo", 'z', 0, to, time, ease, loop, delay);
}

// Reads the named arguments once; bad ones warn and fall back.
void HashTween::Resolve() {
  // Set before any check, so a bad field warns once and not on each step.
  run_.resolved = true;
  const std::string& name = gameObject().Name();
  if (kind == "rotateTo") {
    run_.op = Op::RotateTo;
  } else if (kind == "rotateBy") {
    run_.op = Op::RotateBy;
  } else if (kind == "scaleTo") {
    run_.op = Op::ScaleTo;
  } else if (kind == "moveTo") {
    run_.op = Op::MoveTo;
  } else {
    LogWarn("HashTween on \"" + name + "\": unknown kind \"" + kind + "\"; it does nothing");
    run_.finished = true;
    return;
  }
  if (axis == "x" || axis == "X") {
    run_.axis = 0;
  } else if (axis == "y" || axis == "Y") {
    run_.axis = 1;
  } else {
    if (axis != "z" && axis != "Z")
      LogWarn("HashTween on \"" + name + "\": unknown axis \"" + axis + "\"; using z");
    run_.axis = 2;
  }
  if (!ParseEase(easeType, run_.ease)) {
    LogWarn("HashTween on \"" + name + "\": unknown ease \"" + easeType + "\"; using easeOutExpo");
    run_.ease = Ease::OutExpo;
  }
  if (loopType == "loop") {
    run_.loop = LoopType::Loop;
  } else if (loopType == "pingPong" || loopType == "pingpong") {
    run_.loop = LoopType::PingPong;
  } else {
    if (loopType != "none")
      LogWarn("HashTween on \"" + name + "\": unknown loop type \"" + loopType + "\"; using none");
    run_.loop = LoopType::None;
  }
  // Decided before Begin, so nothing has been written yet. The component stays on the object and
  // Advance skips it.
  if (run_.loop != LoopType::None && comfort::ReducedMotion())
    run_.finished = true;  // an endless swing stands still where it is
}

void HashTween::Begin() {
  run_.started = true;
  ObjectRef o = gameObject();
  switch (run_.op) {
    case Op::RotateTo:
    case Op::RotateBy: {
      // All three angles are kept because Write sets the whole rotation; the other two axes are
      // held at their start values.
      run_.from = isLocal ? o.LocalEulerAngles() : o.EulerAngles();
      run_.end = run_.from;
      float& e = AxisOf(run_.end, run_.axis);
      // For rotate-to from 350 to 10 the short turn is +20, so the end is 370; three quarters
      // through, Write has 365 and wraps it to 5.
      if (run_.op == Op::RotateBy)
        e += amount;
      else
        e += tween::ShortestTurn(e, amount);  // rotate-to turns the short way
      break;
    }
    case Op::ScaleTo:
      run_.from = o.LocalScale();
      run_.end = to;
      break;
    case Op::MoveTo:
      run_.from = isLocal ? o.LocalPosition() : o.Position();
      run_.end = to;
      break;
  }
}

void HashTween::Write(float eased) {
  ObjectRef o = gameObject();
  Vec3 v = Lerp(run_.from, run_.end, eased);
  // Angles read back in 0..360 as a turned object's do; a turn by keeps its raw sum.
  if (run_.op == Op::RotateTo) v = {WrapDegrees(v.x), WrapDegrees(v.y), WrapDegrees(v.z)};
  switch (run_.op) {
    case Op::RotateTo:
    case Op::RotateBy:
      if (isLocal)
        o.SetLocalEulerAngles(v);
      else
        o.SetEulerAngles(v);
      break;
    case Op::ScaleTo:
      o.SetLocalScale(v);
      break;
    case Op::MoveTo:
      if (isLocal)
        o.SetLocalPosition(v);
      else
        o.SetPosition(v);
      break;
  }
}

void HashTween::Advance(float dt) {
  if (!run_.resolved) Resolve();
  if (run_.finished) return;
  run_.clock += dt;
  if (!run_.started) {
    if (run_.clock + kEps < delay) return;
    run_.clock -= delay;  // the overshoot past the delay counts
    Begin();
  }
  // A time of zero or less counts as complete, so a tween without loops jumps to its end on the
  // first step past the delay.
  const double t = time > 0 ? run_.clock / time : 1.0;
  if (run_.loop == LoopType::None) {
    if (t + kEps >= 1) {
      // Uses 1 itself, not the eased t, so overshoot cannot shift the final value. The return
      // keeps this component untouched after its removal.
      Write(1);
      run_.finished = true;
      if (World* w = World::Current()) w->RemoveComponent(*this);
      return;
    }
    Write(tween::EvaluateEase(run_.ease, float(t)));
    return;
  }
  const double cycle = std::floor(t);
  float frac = float(t - cycle);
  // Odd cycles run backwards: with time 0.3 and a clock of 0.375, t is 1.25, so the fraction 0.25
  // becomes 0.75. Mirroring before the ease makes the way back retrace the same curve.
  if (run_.loop == LoopType::PingPong && (int64_t(cycle) & 1)) frac = 1 - frac;
  Write(tween::EvaluateEase(run_.ease, frac));
}

// Scene files use these names, so renaming one breaks the scenes that set it.
DK_REGISTER_CLASS(HashTween) {
  c.Field("kind", &HashTween::kind)
      .Field("axis", &HashTween::axis)
      .Field("amount", &HashTween::amount)
      .Field("to", &HashTween::to)
      .Field("time", &HashTween::time)
      .Field("delay", &HashTween::delay)
      .Field("easeType", &HashTween::easeType)
      .Field("loopType", &HashTween::loopType)
      .Field("isLocal", &HashTween::isLocal);
}

}  // namespace dk
