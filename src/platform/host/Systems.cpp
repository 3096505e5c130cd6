// The frame's systems, in the order they run within each phase. This is the
// one place that says what a frame does after the scripts' own hooks; the
// phases themselves run in the order Host::Frame gives.
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/hint/IdleHints.hpp"
#include "platform/host/Host.hpp"
#include "platform/input/TouchHooks.hpp"
#include "platform/physics/Triggers.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/HashTween.hpp"
#include "platform/tween/TweenService.hpp"

namespace dk {

namespace {

// Sources, emitters and sprite animators that start by themselves do so when
// their scene is built.
void StartSelfStarters(World& w) {
  w.ForEachActive<AudioSource>([](AudioSource& a) {
    if (a.playOnAwake && !a.isPlaying() && a.timesPlayed() == 0) a.Play();
  });
  w.ForEachActive<ParticleEmitter>([](ParticleEmitter& p) {
    if (p.playOnAwake && p.timesPlayed() == 0) p.Play();
  });
  w.ForEachActive<ToolkitSpriteAnimator>([](ToolkitSpriteAnimator& a) {
    if (a.playOnAwake && !a.IsPlaying()) a.Play();
  });
}

}  // namespace

void InstallSystems(Host& host) {
  World& w = host.world();

  // Physics: 2D and 3D trigger enter/stay, once per fixed step.
  auto triggers = std::make_shared<TriggerWorld>();
  host.AddSystem(Phase::Physics, [&w, triggers](float) { triggers->Step(w); });
  // Then the scripts' own per-step work, for those that have started.
  host.AddSystem(Phase::Physics, [&w](float) {
    const std::vector<Behaviour*>& list = w.Behaviours();
    for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i)
      if (Behaviour* b = list[i]; b && b->started() && b->IsActiveAndEnabled()) b->FixedUpdate();
  });

  // Input: press, drag and release hooks on the touched object.
  auto touches = std::make_shared<TouchDispatcher>();
  host.AddSystem(Phase::Input, [&host, touches](float) { touches->Step(host.input()); });

  // Tweens: the tween service, then the hash-argument tweens.
  auto tweens = std::make_shared<tween::TweenService>();
  tweens->Attach(&w);
  host.AddSystem(Phase::Tweens, [tweens](float dt) { tweens->Update(dt); });
  host.AddSystem(Phase::Tweens, [&w](float dt) {
    w.ForEachActive<HashTween>([dt](HashTween& h) { h.Advance(dt); });
  });

  // Animation: audio on real time, emitters and sprite animators on scaled
  // time, the house ads' clock (real time, like the child's), then animators.
  host.AddSystem(Phase::Animation, [&host, &w](float dt) {
    float real = host.time().unscaledDeltaTime;
    w.ForEachActive<AudioSource>([&](AudioSource& a) { a.Advance(real); });
    w.ForEachActive<ParticleEmitter>([&](ParticleEmitter& p) { p.Advance(dt); });
    w.ForEachActive<ToolkitSpriteAnimator>([&](ToolkitSpriteAnimator& a) { a.Advance(dt); });
  });
  host.AddSystem(Phase::Animation,
                 [&host](float) { host.ads().Advance(host.time().unscaledDeltaTime); });
  // Animation events may add components; those start advancing next frame.
  host.AddSystem(Phase::Animation, [&w](float dt) {
    w.ForEachActive<Animator>([dt](Animator& a) { a.Advance(dt); });
  });

  // Idle help last, so the hand follows where the frame left everything.
  auto hints = std::make_shared<IdleHints>();
  host.AddSystem(Phase::Animation,
                 [&host, hints](float) { hints->Step(host, host.time().unscaledDeltaTime); });

  host.onSceneLoaded.push_back([&w] { StartSelfStarters(w); });
}

}  // namespace dk
