// Steps the state-only components each frame: audio play state, emitters
// and toolkit sprite animators. Audio runs on real time; the rest on scaled.
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk {

namespace {

void Install(Host& host) {
  host.AddSystem(Phase::Animation, [&host](float dt) {
    World& w = host.world();
    float real = host.time().unscaledDeltaTime;
    w.ForEachActive<AudioSource>([&](AudioSource& a) { a.Advance(real); });
    w.ForEachActive<ParticleEmitter>([&](ParticleEmitter& p) { p.Advance(dt); });
    w.ForEachActive<ToolkitSpriteAnimator>([&](ToolkitSpriteAnimator& a) { a.Advance(dt); });
  });
  // Sources and emitters that start by themselves do so when their scene is built.
  host.onSceneLoaded.push_back([&host] {
    World& w = host.world();
    w.ForEachActive<AudioSource>([](AudioSource& a) {
      if (a.playOnAwake && !a.isPlaying() && a.timesPlayed() == 0) a.Play();
    });
    w.ForEachActive<ParticleEmitter>([](ParticleEmitter& p) {
      if (p.playOnAwake && p.timesPlayed() == 0) p.Play();
    });
    w.ForEachActive<ToolkitSpriteAnimator>([](ToolkitSpriteAnimator& a) {
      if (a.playOnAwake && !a.IsPlaying()) a.Play();
    });
  });
}

[[maybe_unused]] const bool registered = RegisterHostModule(0, Install);

}  // namespace
}  // namespace dk
