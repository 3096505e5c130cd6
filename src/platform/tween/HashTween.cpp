#include "platform/tween/HashTween.hpp"

#include <cmath>

#include "platform/host/Host.hpp"
#include "platform/host/Log.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/script/ClassInfo.hpp"
#include "platform/tween/EaseCurves.hpp"
#include "platform/tween/TweenMath.hpp"

namespace dk {

namespace {

constexpr double kEps = 1e-6;  // as the tween service and routine waits

float& AxisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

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

void Install(Host& host) {
  host.AddSystem(Phase::Tweens, [&host](float dt) {
    World& w = host.world();
    const TypeId type = TypeOf<HashTween>();
    // By index and re-fetched: nothing here adds components, but stay safe.
    for (size_t i = 0; i < w.ComponentsOf(type).size(); ++i) {
      Component* c = w.ComponentsOf(type)[i];
      if (c && c->IsActiveAndEnabled()) static_cast<HashTween*>(c)->Advance(dt);
    }
  });
}
// After the tween service, so both step in the same phase in a fixed order.
[[maybe_unused]] const bool g_registered = RegisterHostModule(11, Install);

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
  resolved_ = true;
  const std::string& name = gameObject().Name();
  if (kind == "rotateTo") {
    op_ = Op::RotateTo;
  } else if (kind == "rotateBy") {
    op_ = Op::RotateBy;
  } else if (kind == "scaleTo") {
    op_ = Op::ScaleTo;
  } else if (kind == "moveTo") {
    op_ = Op::MoveTo;
  } else {
    LogWarn("HashTween on \"" + name + "\": unknown kind \"" + kind + "\"; it does nothing");
    finished_ = true;
    return;
  }
  if (axis == "x" || axis == "X") {
    axis_ = 0;
  } else if (axis == "y" || axis == "Y") {
    axis_ = 1;
  } else {
    if (axis != "z" && axis != "Z")
      LogWarn("HashTween on \"" + name + "\": unknown axis \"" + axis + "\"; using z");
    axis_ = 2;
  }
  if (!ParseEase(easeType, ease_)) {
    LogWarn("HashTween on \"" + name + "\": unknown ease \"" + easeType + "\"; using easeOutExpo");
    ease_ = Ease::OutExpo;
  }
  if (loopType == "loop") {
    loop_ = LoopType::Loop;
  } else if (loopType == "pingPong" || loopType == "pingpong") {
    loop_ = LoopType::PingPong;
  } else {
    if (loopType != "none")
      LogWarn("HashTween on \"" + name + "\": unknown loop type \"" + loopType + "\"; using none");
    loop_ = LoopType::None;
  }
}

void HashTween::Begin() {
  started_ = true;
  ObjectRef o = gameObject();
  switch (op_) {
    case Op::RotateTo:
    case Op::RotateBy: {
      from_ = isLocal ? o.LocalEulerAngles() : o.EulerAngles();
      end_ = from_;
      float& e = AxisOf(end_, axis_);
      if (op_ == Op::RotateBy)
        e += amount;
      else
        e += tween::ShortestTurn(e, amount);  // rotate-to turns the short way
      break;
    }
    case Op::ScaleTo:
      from_ = o.LocalScale();
      end_ = to;
      break;
    case Op::MoveTo:
      from_ = isLocal ? o.LocalPosition() : o.Position();
      end_ = to;
      break;
  }
}

void HashTween::Write(float eased) {
  ObjectRef o = gameObject();
  Vec3 v = Lerp(from_, end_, eased);
  // Angles read back in 0..360 as a turned object's do; a turn by keeps its raw sum.
  if (op_ == Op::RotateTo) v = {WrapDegrees(v.x), WrapDegrees(v.y), WrapDegrees(v.z)};
  switch (op_) {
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
  if (!resolved_) Resolve();
  if (finished_) return;
  clock_ += dt;
  if (!started_) {
    if (clock_ + kEps < delay) return;
    clock_ -= delay;  // the overshoot past the delay counts
    Begin();
  }
  const double t = time > 0 ? clock_ / time : 1.0;
  if (loop_ == LoopType::None) {
    if (t + kEps >= 1) {
      Write(1);
      finished_ = true;
      if (World* w = World::Current()) w->RemoveComponent(*this);
      return;
    }
    Write(tween::EvaluateEase(ease_, float(t)));
    return;
  }
  const double cycle = std::floor(t);
  float frac = float(t - cycle);
  if (loop_ == LoopType::PingPong && (int64_t(cycle) & 1)) frac = 1 - frac;
  Write(tween::EvaluateEase(ease_, frac));
}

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
