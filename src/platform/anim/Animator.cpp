#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimController.hpp"
#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Paint.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

// A loop that catches up more than this many times in one frame skips the rest.
constexpr int kMaxWrapsPerFrame = 64;
// Same tolerance as routine waits: an event due at the frame's end counts as reached.
constexpr double kEps = 1e-6;

// The keyframe pair around `t` and the fraction between them.
struct Span {
  const anim::Key* a;
  const anim::Key* b;
  float f;
};
Span Around(const std::vector<anim::Key>& keys, float t) {
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float x, const anim::Key& k) { return x < k.time; });
  if (it == keys.begin()) return {&keys.front(), &keys.front(), 0};
  if (it == keys.end()) return {&keys.back(), &keys.back(), 0};
  const anim::Key& a = *(it - 1);
  const anim::Key& b = *it;
  float span = b.time - a.time;
  return {&a, &b, span > 0 ? (t - a.time) / span : 1};
}

float Mix(const Span& s, int i) {
  return Lerp(s.a->v[i], s.b->v[i], s.f);
}

void SetSprite(ObjectRef o, const std::string& sprite) {
  if (auto* r = o.GetComponent<SpriteRenderer>())
    r->sprite = sprite;
  else if (auto* t = o.GetComponent<ToolkitSprite>())
    t->SetSprite(sprite);
  else if (auto* img = o.GetComponent<UIImage>())
    img->sprite = sprite;
}

void Apply(const anim::Track& track, ObjectRef o, float t) {
  const Span s = Around(track.keys, t);
  switch (track.prop) {
    case anim::Prop::Position:
    case anim::Prop::Scale: {
      Vec3 v = track.prop == anim::Prop::Position ? o.LocalPosition() : o.LocalScale();
      v.x = Mix(s, 0);
      v.y = Mix(s, 1);
      if (track.components == 3) v.z = Mix(s, 2);
      if (track.prop == anim::Prop::Position)
        o.SetLocalPosition(v);
      else
        o.SetLocalScale(v);
      break;
    }
    case anim::Prop::RotationZ: {
      Vec3 e = o.LocalEulerAngles();
      e.z = Mix(s, 0);
      o.SetLocalEulerAngles(e);
      break;
    }
    case anim::Prop::Sprite:  // steps: the last key at or before t
      SetSprite(o, s.a->sprite);
      break;
    case anim::Prop::Active:
      o.SetActive(s.a->v[0] != 0);
      break;
    case anim::Prop::Color:
      if (Color* c = PaintColor(o)) *c = {Mix(s, 0), Mix(s, 1), Mix(s, 2), Mix(s, 3)};
      break;
    case anim::Prop::Alpha:
      if (Color* c = PaintColor(o)) c->a = Mix(s, 0);
      break;
  }
}

}  // namespace

void Animator::WarnOnce(const std::string& text) {
  if (std::find(run_.warned.begin(), run_.warned.end(), text) != run_.warned.end()) return;
  run_.warned.push_back(text);
  LogWarn("animator on \"" + gameObject().Name() + "\": " + text);
}

bool Animator::Resolve() {
  if (run_.resolved) return run_.ctrl != nullptr;
  run_.resolved = true;
  if (controller.empty()) {
    WarnOnce("no controller; it stays idle");
    return false;
  }
  run_.ctrl = anim::LoadController(controller);
  if (!run_.ctrl) return false;
  for (auto& [name, value] : run_.ctrl->parameters) bools_.try_emplace(name, value);
  if (state_.empty()) state_ = run_.ctrl->defaultState;
  run_.seenPlays = plays_;
  Enter();
  return true;
}

// Starts state_ from stateTime_, binding the clip's tracks to their objects.
void Animator::Enter() {
  ++run_.entries;
  run_.started = run_.done = false;
  run_.targets.clear();
  run_.state = run_.ctrl->FindState(state_);
  if (!run_.state) {
    WarnOnce("no state \"" + state_ + "\" in controller \"" + controller + "\"");
    return;
  }
  const anim::Clip& clip = run_.ctrl->clips[size_t(run_.state->clip)];
  ObjectRef self = gameObject();
  for (const anim::Track& t : clip.tracks) {
    ObjectRef target = t.path.empty() ? self : self.FindChild(t.path);
    if (!target.IsValid())
      WarnOnce("clip \"" + clip.name + "\": no child \"" + t.path + "\"; that track is skipped");
    run_.targets.push_back(target);
  }
}

void Animator::Advance(float dt) {
  if (!Resolve()) return;
  if (run_.seenPlays != plays_) {  // Play() since the last step
    run_.seenPlays = plays_;
    Enter();
  }
  // At most one transition a step, the first that holds, in file order.
  for (const anim::Transition& t : run_.ctrl->transitions) {
    if (t.to == state_ || (t.from != "*" && t.from != state_)) continue;
    if (!t.when.empty() && GetBool(t.when) != t.is) continue;
    if (t.atEnd && !run_.done) continue;
    state_ = t.to;
    stateTime_ = 0;
    Enter();
    break;
  }
  if (!run_.state || run_.done) return;  // a finished clip holds its last pose
  const anim::Clip& clip = run_.ctrl->clips[size_t(run_.state->clip)];
  const bool first = !run_.started;
  run_.started = true;
  if (float(run_.time) != stateTime_) run_.time = stateTime_;  // set from outside
  const double from = run_.time;
  run_.time = std::max(0.0, run_.time + double(dt) * speed * run_.state->speed);
  if (!clip.loop && run_.time + kEps >= clip.length) {
    run_.time = clip.length;
    run_.done = true;
  }
  stateTime_ = float(run_.time);
  Pose(float(clip.loop ? std::fmod(run_.time + kEps, double(clip.length)) - kEps : run_.time));
  FireEvents(from, run_.time, first);
}

void Animator::Pose(float t) {
  const anim::Clip& clip = run_.ctrl->clips[size_t(run_.state->clip)];
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    if (run_.targets[i].IsValid()) Apply(clip.tracks[i], run_.targets[i], t);
}

// Events whose time falls in (from, to] of the unwrapped state time ([from,
// to] on the state's first step). A handler that changes the state, or stops
// this animator, ends the rest.
void Animator::FireEvents(double from, double to, bool fromInclusive) {
  const anim::Clip& clip = run_.ctrl->clips[size_t(run_.state->clip)];
  if (clip.events.empty()) return;
  const uint64_t entry = run_.entries;
  const ObjectRef self = gameObject();
  const double len = clip.length;
  const int firstCycle = clip.loop ? int(std::floor((from + kEps) / len)) : 0;
  const int lastCycle = clip.loop ? int(std::floor((to + kEps) / len)) : 0;
  for (int c = firstCycle; c <= lastCycle && c - firstCycle < kMaxWrapsPerFrame; ++c) {
    for (const anim::Event& e : clip.events) {
      const double at = double(c) * len + e.time;
      // (from, to], with the same tolerance at both ends.
      const bool reached = at <= to + kEps;
      const bool past = fromInclusive ? at < from - kEps : at <= from + kEps;
      if (!reached || past) continue;
      CallHandler(self, e.handler, e.arg);
      if (run_.entries != entry || !IsActiveAndEnabled()) return;
    }
  }
}

DK_REGISTER_CLASS(Animator) {
  c.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
  c.Field("state", &Animator::state_);
  // Every event of the controller calls a handler on this object's scripts.
  c.Check([](const Animator& a, LoadCheck& check) {
    const anim::Controller* ctrl = anim::LoadController(a.controller);
    if (!ctrl) return;  // a controller that fails to load warns when it plays
    for (const anim::Clip& clip : ctrl->clips)
      for (const anim::Event& e : clip.events)
        check.Handler(a.gameObject(), e.handler, {}, "event of clip " + Quoted(clip.name));
  });
}

}  // namespace dk
