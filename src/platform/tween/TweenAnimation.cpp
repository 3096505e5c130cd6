/*
 * Builds one tween from a component's settings and keeps its handle. Start and Play reach Create
 * just while run_.created is false, so a tween that has finished is not made again until Restart
 * clears the flag. Create turns the setting strings into enums, warns about unknown ones, and
 * calls the matching Tween function. It also saves the object's local transform and sprite colour
 * the first time, and Restart writes those back before it creates the next tween.
 */
#include "platform/tween/TweenAnimation.hpp"

#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/tween/Paint.hpp"

namespace dk {

namespace {

// Ties the text of `kind` to an Id. A new kind needs an Id, a row in kKinds and a case in Create's
// switch.
struct KindName {
  const char* name;
  int id;
};
enum Id {
  kMove,
  kMoveX,
  kMoveY,
  kMoveZ,
  kLocalMove,
  kLocalMoveX,
  kLocalMoveY,
  kLocalMoveZ,
  kJump,
  kLocalJump,
  kRotate,
  kLocalRotate,
  kScale,
  kFade,
  kColor,
  kPunchScale,
  kPunchRotation,
  kPunchPosition,
};
// The names are compared exactly, so "movex" does not match "moveX".
constexpr KindName kKinds[] = {
    {"move", kMove},
    {"moveX", kMoveX},
    {"moveY", kMoveY},
    {"moveZ", kMoveZ},
    {"localMove", kLocalMove},
    {"localMoveX", kLocalMoveX},
    {"localMoveY", kLocalMoveY},
    {"localMoveZ", kLocalMoveZ},
    {"jump", kJump},
    {"localJump", kLocalJump},
    {"rotate", kRotate},
    {"localRotate", kLocalRotate},
    {"scale", kScale},
    {"fade", kFade},
    {"color", kColor},
    {"punchScale", kPunchScale},
    {"punchRotation", kPunchRotation},
    {"punchPosition", kPunchPosition},
};

}  // namespace

// A Play that came earlier has already set `created`, and an earlier Pause has set `paused`.
// Either one keeps this from creating a tween.
void TweenAnimation::Start() {
  if (autoplay && !run_.created && !run_.paused) Play();
}

void TweenAnimation::OnDestroy() {
  // Kills without completing, so neither the end value nor a completion action is applied.
  run_.handle.Kill();
}

void TweenAnimation::Play() {
  run_.paused = false;
  // An active tween keeps its clock and is just resumed; creating another here would leave two
  // tweens writing to one object.
  if (run_.handle.IsActive()) {
    run_.handle.Play();
    return;
  }
  if (!run_.created) run_.handle = Create();  // a finished one stays finished
}

void TweenAnimation::Pause() {
  // The flag matters before the tween exists: Start reads it and skips autoplay.
  run_.paused = true;
  run_.handle.Pause();
}

void TweenAnimation::Restart() {
  // The old tween has to die first, or it would go on writing over the restored values.
  run_.handle.Kill();
  ObjectRef o = gameObject();
  // Restoring comes before Create because a tween reads its start values from the object. A
  // relative moveY of 0.2 stopped at 1.1 on its way from 1 would otherwise run from 1.1 to 1.3,
  // not from 1 to 1.2.
  if (run_.snapped && o.IsValid()) {
    o.SetLocalPosition(run_.position);
    o.SetLocalEulerAngles(run_.euler);
    o.SetLocalScale(run_.scale);
    if (Color* c = PaintColor(o)) *c = run_.color;
  }
  run_.created = false;
  run_.paused = false;
  run_.handle = Create();
}

TweenHandle TweenAnimation::Create() {
  ObjectRef o = gameObject();
  const std::string& name = o.Name();
  int id = -1;
  for (const KindName& k : kKinds)
    if (kind == k.name) id = k.id;
  if (id < 0) {
    LogWarn("TweenAnimation on \"" + name + "\": unknown kind \"" + kind + "\"; it does nothing");
    // Marked as created so that further Play calls don't repeat the warning; a Restart does try
    // again.
    run_.created = true;
    return {};
  }
  // Taken once, at the first creation and so before any delay has passed. Later restarts keep this
  // first snapshot and don't replace it with values from the middle of a run.
  if (!run_.snapped) {
    run_.snapped = true;
    run_.position = o.LocalPosition();
    run_.euler = o.LocalEulerAngles();
    run_.scale = o.LocalScale();
    if (Color* c = PaintColor(o)) run_.color = *c;
  }
  // Checked whatever the kind is, so a misspelt mode is reported even on a move.
  RotateMode mode = RotateMode::Fast;
  if (rotateMode == "beyond360") {
    mode = RotateMode::FastBeyond360;
  } else if (rotateMode == "worldAxisAdd") {
    mode = RotateMode::WorldAxisAdd;
  } else if (rotateMode != "fast") {
    LogWarn("TweenAnimation on \"" + name + "\": unknown rotate mode \"" + rotateMode +
            "\"; using fast");
  }
  const float d = duration;
  TweenHandle h;
  // There is no default case, so a compiler with switch warnings on can point out an Id that has
  // none.
  switch (Id(id)) {
    case kMove:
      h = Tween::Move(o, to, d);
      break;
    case kMoveX:
      h = Tween::MoveX(o, value, d);
      break;
    case kMoveY:
      h = Tween::MoveY(o, value, d);
      break;
    case kMoveZ:
      h = Tween::MoveZ(o, value, d);
      break;
    case kLocalMove:
      h = Tween::LocalMove(o, to, d);
      break;
    case kLocalMoveX:
      h = Tween::LocalMoveX(o, value, d);
      break;
    case kLocalMoveY:
      h = Tween::LocalMoveY(o, value, d);
      break;
    case kLocalMoveZ:
      h = Tween::LocalMoveZ(o, value, d);
      break;
    case kJump:
      h = Tween::Jump(o, to, power, jumps, d);
      break;
    case kLocalJump:
      h = Tween::LocalJump(o, to, power, jumps, d);
      break;
    case kRotate:
      h = Tween::Rotate(o, to, d, mode);
      break;
    case kLocalRotate:
      h = Tween::LocalRotate(o, to, d, mode);
      break;
    case kScale:
      h = uniform ? Tween::Scale(o, value, d) : Tween::Scale(o, to, d);
      break;
    case kFade:
      h = Tween::Fade(o, value, d);
      break;
    case kColor:
      h = Tween::ColorTo(o, color, d);
      break;
    case kPunchScale:
      h = Tween::PunchScale(o, to, d, vibrato, elasticity);
      break;
    case kPunchRotation:
      h = Tween::PunchRotation(o, to, d, vibrato, elasticity);
      break;
    case kPunchPosition:
      h = Tween::PunchPosition(o, to, d, vibrato, elasticity);
      break;
  }
  run_.created = true;
  // With an empty or unknown name SetEase is not called, and the tween keeps the default of its
  // kind.
  if (!ease.empty()) {
    Ease e;
    if (ParseEase(ease, e))
      h.SetEase(e);
    else
      LogWarn("TweenAnimation on \"" + name + "\": unknown ease \"" + ease + "\"");
  }
  LoopType type = LoopType::Restart;
  if (loopType == "yoyo") {
    type = LoopType::Yoyo;
  } else if (loopType != "restart") {
    LogWarn("TweenAnimation on \"" + name + "\": unknown loop type \"" + loopType +
            "\"; using restart");
  }
  // These are set while the tween is still waiting. `relative` must be known before it starts,
  // because the end value is worked out at that moment.
  return h.SetDelay(delay).SetLoops(loops, type).SetRelative(relative);
}

DK_REGISTER_CLASS(TweenAnimation) {
  // Scene files use these strings as keys, so renaming one breaks the scenes that set it.
  c.Field("kind", &TweenAnimation::kind)
      .Field("to", &TweenAnimation::to)
      .Field("value", &TweenAnimation::value)
      .Field("uniform", &TweenAnimation::uniform)
      .Field("color", &TweenAnimation::color)
      .Field("duration", &TweenAnimation::duration)
      .Field("ease", &TweenAnimation::ease)
      .Field("delay", &TweenAnimation::delay)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("relative", &TweenAnimation::relative)
      .Field("autoplay", &TweenAnimation::autoplay)
      .Field("rotateMode", &TweenAnimation::rotateMode)
      .Field("power", &TweenAnimation::power)
      .Field("jumps", &TweenAnimation::jumps)
      .Field("vibrato", &TweenAnimation::vibrato)
      .Field("elasticity", &TweenAnimation::elasticity);
  c.Handler("Play", &TweenAnimation::Play)
      .Handler("Pause", &TweenAnimation::Pause)
      .Handler("Restart", &TweenAnimation::Restart);
}

}  // namespace dk
