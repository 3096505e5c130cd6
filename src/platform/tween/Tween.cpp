// The script-facing tween calls: handle settings and one factory per kind.
#include "platform/tween/Tween.hpp"

#include <utility>

#include "platform/tween/TweenService.hpp"

namespace dk {

using tween::Kind;
using tween::Slot;
using tween::TweenService;

namespace {

Slot* Resolve(uint32_t slot, uint32_t gen) {
  TweenService* s = TweenService::Current();
  return s ? s->Find(slot, gen) : nullptr;
}

// A tween on an object; empty (every setting a no-op) when the object is gone.
TweenHandle Make(Kind kind, ObjectRef o, float duration, Slot*& out) {
  out = nullptr;
  TweenService* svc = TweenService::Current();
  if (!svc || !o.Require()) return {};
  TweenHandle h = svc->Create(kind, o, duration);
  out = &svc->At(h.slot());
  return h;
}

void Put(float* f, Vec3 v) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.z;
}

TweenHandle MoveTo(Kind kind, ObjectRef o, Vec3 to, float duration) {
  Slot* s;
  TweenHandle h = Make(kind, o, duration, s);
  if (s) Put(s->to, to);
  return h;
}

TweenHandle MoveAxis(Kind kind, ObjectRef o, uint8_t axis, float to, float duration) {
  Slot* s;
  TweenHandle h = Make(kind, o, duration, s);
  if (s) {
    s->axis = axis;
    s->to[0] = to;
  }
  return h;
}

TweenHandle JumpTo(Kind kind, ObjectRef o, Vec3 to, float power, int jumps, float duration) {
  Slot* s;
  TweenHandle h = Make(kind, o, duration, s);
  if (s) {
    Put(s->to, to);
    s->power = power;
    s->count = jumps < 1 ? 1 : jumps;
    s->ease = Ease::Linear;  // the hop shape is built in; the timeline runs even
  }
  return h;
}

TweenHandle RotateTo(Kind kind, ObjectRef o, Vec3 to, float duration, RotateMode mode) {
  Slot* s;
  TweenHandle h = Make(kind, o, duration, s);
  if (s) {
    Put(s->to, to);
    s->mode = mode;
  }
  return h;
}

TweenHandle PunchOf(Kind kind, ObjectRef o, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
  Slot* s;
  TweenHandle h = Make(kind, o, duration, s);
  if (s) {
    Put(s->to, punch);
    s->count = vibrato;
    s->elasticity = elasticity;
    s->ease = Ease::Linear;  // the oscillation is the shape
  }
  return h;
}

}  // namespace

// ---- handle ----

TweenHandle& TweenHandle::SetEase(Ease e) {
  if (Slot* s = Resolve(slot_, gen_)) {
    s->ease = e;
    s->flags |= tween::kEaseSet;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  Slot* s = Resolve(slot_, gen_);
  if (s && s->state == tween::State::Waiting) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (Slot* s = Resolve(slot_, gen_)) {
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    if (type == LoopType::Yoyo)
      s->flags |= tween::kYoyo;
    else
      s->flags &= uint8_t(~tween::kYoyo);
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  if (Slot* s = Resolve(slot_, gen_)) s->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (Slot* s = Resolve(slot_, gen_)) s->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  Slot* s = Resolve(slot_, gen_);
  if (s && s->state == tween::State::Waiting) {
    if (relative)
      s->flags |= tween::kRelative;
    else
      s->flags &= uint8_t(~tween::kRelative);
  }
  return *this;
}

void TweenHandle::Kill(bool complete) {
  TweenService* svc = TweenService::Current();
  if (svc && svc->Find(slot_, gen_)) svc->Kill(slot_, complete);
}

bool TweenHandle::IsActive() const {
  return Resolve(slot_, gen_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
  Slot* s = Resolve(slot_, gen_);
  return s && s->state == tween::State::Running;
}

// ---- factories ----

namespace Tween {

TweenHandle Move(ObjectRef o, Vec3 to, float d) {
  return MoveTo(Kind::Move, o, to, d);
}
TweenHandle MoveX(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::MoveAxis, o, 0, to, d);
}
TweenHandle MoveY(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::MoveAxis, o, 1, to, d);
}
TweenHandle MoveZ(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::MoveAxis, o, 2, to, d);
}
TweenHandle LocalMove(ObjectRef o, Vec3 to, float d) {
  return MoveTo(Kind::LocalMove, o, to, d);
}
TweenHandle LocalMoveX(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::LocalMoveAxis, o, 0, to, d);
}
TweenHandle LocalMoveY(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::LocalMoveAxis, o, 1, to, d);
}
TweenHandle LocalMoveZ(ObjectRef o, float to, float d) {
  return MoveAxis(Kind::LocalMoveAxis, o, 2, to, d);
}
TweenHandle Jump(ObjectRef o, Vec3 to, float power, int jumps, float d) {
  return JumpTo(Kind::Jump, o, to, power, jumps, d);
}
TweenHandle LocalJump(ObjectRef o, Vec3 to, float power, int jumps, float d) {
  return JumpTo(Kind::LocalJump, o, to, power, jumps, d);
}
TweenHandle Rotate(ObjectRef o, Vec3 to, float d, RotateMode mode) {
  return RotateTo(Kind::Rotate, o, to, d, mode);
}
TweenHandle LocalRotate(ObjectRef o, Vec3 to, float d, RotateMode mode) {
  return RotateTo(Kind::LocalRotate, o, to, d, mode);
}
TweenHandle Scale(ObjectRef o, Vec3 to, float d) {
  return MoveTo(Kind::Scale, o, to, d);
}
TweenHandle Scale(ObjectRef o, float to, float d) {
  return MoveTo(Kind::Scale, o, {to, to, to}, d);
}
TweenHandle PunchScale(ObjectRef o, Vec3 punch, float d, int vibrato, float elasticity) {
  return PunchOf(Kind::PunchScale, o, punch, d, vibrato, elasticity);
}
TweenHandle PunchRotation(ObjectRef o, Vec3 punch, float d, int vibrato, float elasticity) {
  return PunchOf(Kind::PunchRotation, o, punch, d, vibrato, elasticity);
}
TweenHandle PunchPosition(ObjectRef o, Vec3 punch, float d, int vibrato, float elasticity) {
  return PunchOf(Kind::PunchPosition, o, punch, d, vibrato, elasticity);
}

TweenHandle Fade(ObjectRef o, float alpha, float d) {
  Slot* s;
  TweenHandle h = Make(Kind::Fade, o, d, s);
  if (s) s->to[3] = alpha;
  return h;
}

TweenHandle ColorTo(ObjectRef o, Color to, float d) {
  Slot* s;
  TweenHandle h = Make(Kind::Color, o, d, s);
  if (s) {
    s->to[0] = to.r, s->to[1] = to.g, s->to[2] = to.b, s->to[3] = to.a;
  }
  return h;
}

TweenHandle Float(float from, float to, float d, std::function<void(float)> set, ObjectRef owner) {
  TweenService* svc = TweenService::Current();
  if (!svc) return {};
  TweenHandle h = svc->Create(Kind::Float, owner, d);
  Slot& s = svc->At(h.slot());
  s.from[0] = from;
  s.to[0] = to;
  s.setFloat = std::move(set);
  return h;
}

TweenHandle Vector(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> set, ObjectRef owner) {
  TweenService* svc = TweenService::Current();
  if (!svc) return {};
  TweenHandle h = svc->Create(Kind::Vector, owner, d);
  Slot& s = svc->At(h.slot());
  Put(s.from, from);
  Put(s.to, to);
  s.setVector = std::move(set);
  return h;
}

TweenHandle Delay(float seconds, std::function<void()> fn, ObjectRef owner) {
  TweenService* svc = TweenService::Current();
  if (!svc) return {};
  TweenHandle h = svc->Create(Kind::Delay, owner, seconds);
  svc->At(h.slot()).onComplete = std::move(fn);
  return h;
}

int Kill(ObjectRef o, bool complete) {
  TweenService* svc = TweenService::Current();
  return svc ? svc->KillTarget(o, complete) : 0;
}

int ActiveCount() {
  TweenService* svc = TweenService::Current();
  return svc ? svc->ActiveCount() : 0;
}

}  // namespace Tween
}  // namespace dk
