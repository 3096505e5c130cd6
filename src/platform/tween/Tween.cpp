// The script-facing tween calls: handle settings and one factory per kind.
#include "platform/tween/Tween.hpp"

#include <limits>
#include <utility>

#include "platform/services/Comfort.hpp"
#include "platform/tween/TweenMath.hpp"
#include "platform/tween/TweenService.hpp"
#include "platform/ui/RightToLeft.hpp"

namespace dk {

using tween::Hot;
using tween::Kind;
using tween::Slot;
using tween::TweenService;

namespace {

// A live tween's two halves, found again from a handle.
struct Found {
  // Each call looks these up afresh and keeps none of them, as the slot may hold another tween by
  // the next call.
  TweenService* svc = nullptr;
  Slot* slot = nullptr;
  Hot* hot = nullptr;
  explicit operator bool() const { return slot != nullptr; }
};

// `edit`: the caller changes the tween, so the service re-reads it.
Found Resolve(uint32_t slot, uint32_t gen, bool edit) {
  Found f;
  f.svc = TweenService::Current();
  if (f.svc && (f.slot = f.svc->Find(slot, gen))) {
    f.hot = &f.svc->HotOf(*f.slot);
    // Runs before the caller writes its change, so the service's re-read has to come later than
    // this call.
    if (edit) f.svc->Touch(*f.slot);
  }
  return f;
}

// A new tween; empty (every setting a no-op) without a service or when the
// object is gone.
Found Make(Kind kind, ObjectRef o, float duration, TweenHandle& h, bool needsTarget = true) {
  // Cleared first, so an early return leaves the caller an inert handle instead of an old one.
  h = {};
  TweenService* svc = TweenService::Current();
  // Value tweens and delays pass needsTarget as false, since their owner may be left empty.
  if (!svc || (needsTarget && !o.Require())) return {};
  h = svc->Create(kind, o, duration);
  return Resolve(h.slot(), h.generation(), true);
}

void Put(float* f, Vec3 v) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.z;
}

// Places that scripts and content name are the left-to-right layout's; an
// object laid out mirrored for a right-to-left language goes to the mirror
// of each (platform/ui/RightToLeft).
Vec3 Laid(ObjectRef o, Vec3 to) {
  // Also right for relative moves: an offset of 100 becomes -100, the same distance the mirrored
  // way. y and z stay as given.
  if (LaidRightToLeft(o)) to.x = -to.x;
  return to;
}

TweenHandle MoveTo(Kind kind, ObjectRef o, Vec3 to, float duration) {
  TweenHandle h;
  // Scale comes through here too and must not be mirrored: a scale of 2 would become -2 and flip
  // the object instead of placing it.
  if (Found f = Make(kind, o, duration, h))
    Put(f.slot->to, kind == Kind::Move || kind == Kind::LocalMove ? Laid(o, to) : to);
  return h;
}

TweenHandle MoveAxis(Kind kind, ObjectRef o, uint8_t axis, float to, float duration) {
  TweenHandle h;
  if (Found f = Make(kind, o, duration, h)) {
    f.slot->axis = axis;
    // Of the three axes only x is mirrored. One-axis tweens keep their single end value in the Hot
    // half, where vector tweens use the slot's array.
    f.hot->to = axis == 0 && LaidRightToLeft(o) ? -to : to;
  }
  return h;
}

TweenHandle JumpTo(Kind kind, ObjectRef o, Vec3 to, float power, int jumps, float duration) {
  TweenHandle h;
  if (Found f = Make(kind, o, duration, h)) {
    Put(f.slot->to, Laid(o, to));
    f.slot->power = power;
    // At least one hop, so a count of 0 or less still gives a jump.
    f.slot->count = jumps < 1 ? 1 : jumps;
    f.hot->ease = uint8_t(Ease::Linear);  // the hop shape is built in; the timeline runs even
  }
  return h;
}

TweenHandle RotateTo(Kind kind, ObjectRef o, Vec3 to, float duration, RotateMode mode) {
  TweenHandle h;
  if (Found f = Make(kind, o, duration, h)) {
    Put(f.slot->to, to);
    f.slot->mode = mode;
  }
  return h;
}

TweenHandle PunchOf(Kind kind, ObjectRef o, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
  TweenHandle h;
  if (Found f = Make(kind, o, duration, h)) {
    Put(f.slot->to, punch);
    // count holds half-swings here, worked out from vibrato and duration, while JumpTo keeps hops
    // in the same field.
    f.slot->count = tween::PunchHalfSwings(vibrato, duration);
    f.slot->elasticity = elasticity;
    f.hot->ease = uint8_t(Ease::Linear);  // the oscillation is the shape
  }
  return h;
}

// ~flag is an int, so the cast cuts it back to 8 bits: for flag 1 the mask is 0xFE, which clears
// that bit and leaves the others.
void SetFlag(Hot& h, uint8_t flag, bool on) {
  if (on)
    h.flags |= flag;
  else
    h.flags &= uint8_t(~flag);
}

}  // namespace

// ---- handle ----

TweenHandle& TweenHandle::SetEase(Ease e) {
  if (Found f = Resolve(slot_, gen_, true)) f.hot->ease = uint8_t(e);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  Found f = Resolve(slot_, gen_, true);
  // start already includes the delay, so only the difference is added: going from 0.5 to 2 moves
  // it 1.5 later, and a second call replaces the first rather than adding to it. Once the tween
  // runs, the delay is spent and the call changes nothing.
  if (f && f.hot->state == tween::State::Waiting) {
    seconds = seconds > 0 ? seconds : 0;
    f.hot->start += double(seconds) - f.slot->delay;
    f.slot->delay = seconds;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (loops < 0 && comfort::ReducedMotion()) {
    // No completion action is asked for, and the handle goes stale, so setters chained after this
    // one do nothing.
    Kill();  // an endless wobble stands still where it is
    return *this;
  }
  if (Found f = Resolve(slot_, gen_, true)) {
    f.slot->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    // Counted in passes: 3 loops end at 3, endless ones at infinity. The duration is tested first,
    // so a zero-length tween gets 0 even when endless.
    f.hot->endPos = f.slot->duration <= 0 ? 0
                    : f.slot->loops < 0   ? std::numeric_limits<float>::infinity()
                                          : float(f.slot->loops);
    SetFlag(*f.hot, tween::kYoyo, type == LoopType::Yoyo);
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  // An action alters neither value nor timing, so no re-read is asked for. The slot holds one; a
  // second call replaces the first.
  if (Found f = Resolve(slot_, gen_, false)) f.slot->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (Found f = Resolve(slot_, gen_, false)) f.slot->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  Found f = Resolve(slot_, gen_, true);
  // Ignored once the tween has started.
  if (f && f.hot->state == tween::State::Waiting) SetFlag(*f.hot, tween::kRelative, relative);
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  Found f = Resolve(slot_, gen_, true);
  // The test keeps the first pausedAt when Pause is called twice; otherwise part of the pause
  // would count as played time.
  if (f && !(f.hot->flags & tween::kPaused)) {
    SetFlag(*f.hot, tween::kPaused, true);
    f.slot->pausedAt = f.svc->now();
  }
  return *this;
}

TweenHandle& TweenHandle::Play() {
  Found f = Resolve(slot_, gen_, true);
  if (f && (f.hot->flags & tween::kPaused)) {
    SetFlag(*f.hot, tween::kPaused, false);
    // Paused at 4 and resumed at 6.5, start moves 2.5 later, so the tween goes on from where it
    // stopped.
    f.hot->start += f.svc->now() - f.slot->pausedAt;  // the paused time does not count
  }
  return *this;
}

bool TweenHandle::IsPaused() const {
  Found f = Resolve(slot_, gen_, false);
  return f && (f.hot->flags & tween::kPaused);
}

void TweenHandle::Kill(bool complete) {
  // The service's Kill is given just the slot, so the generation must be checked first; otherwise
  // a stale handle could end a newer tween in that slot.
  if (Found f = Resolve(slot_, gen_, false)) f.svc->Kill(slot_, complete);
}

bool TweenHandle::IsActive() const {
  // Also true while the tween waits out its delay or is paused, unlike IsPlaying.
  return bool(Resolve(slot_, gen_, false));
}

bool TweenHandle::IsPlaying() const {
  Found f = Resolve(slot_, gen_, false);
  return f && f.hot->state == tween::State::Running && !(f.hot->flags & tween::kPaused);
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
  TweenHandle h;
  if (Found f = Make(Kind::Fade, o, d, h)) f.hot->to = alpha;
  return h;
}

TweenHandle ColorTo(ObjectRef o, Color to, float d) {
  TweenHandle h;
  if (Found f = Make(Kind::Color, o, d, h)) {
    float* t = f.slot->to;
    // Fills four floats, where Put fills three; the fourth is alpha.
    t[0] = to.r, t[1] = to.g, t[2] = to.b, t[3] = to.a;
  }
  return h;
}

TweenHandle Float(float from, float to, float d, std::function<void(float)> set, ObjectRef owner) {
  TweenHandle h;
  if (Found f = Make(Kind::Float, owner, d, h, false)) {
    f.hot->from = from;
    f.hot->to = to;
    // This setter is reached through the service by slot number, while Vector keeps its own in the
    // slot.
    f.svc->SetterOf(h.slot()) = std::move(set);
  }
  return h;
}

TweenHandle Float(float from, float to, float d, float* value, ObjectRef owner) {
  TweenHandle h;
  if (Found f = Make(Kind::Float, owner, d, h, false)) {
    f.hot->from = from;
    f.hot->to = to;
    f.svc->SinkOf(*f.slot) = value;
  }
  return h;
}

TweenHandle Vector(Vec3 from, Vec3 to, float d, std::function<void(Vec3)> set, ObjectRef owner) {
  TweenHandle h;
  if (Found f = Make(Kind::Vector, owner, d, h, false)) {
    Put(f.slot->from, from);
    Put(f.slot->to, to);
    f.slot->setVector = std::move(set);
  }
  return h;
}

TweenHandle Delay(float seconds, std::function<void()> fn, ObjectRef owner) {
  TweenHandle h;
  // fn is stored as the completion action, so calling OnComplete on the returned handle replaces
  // it, and a plain Kill drops the call.
  if (Found f = Make(Kind::Delay, owner, seconds, h, false)) f.slot->onComplete = std::move(fn);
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
