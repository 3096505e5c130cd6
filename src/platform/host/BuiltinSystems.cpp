// Steps the state-only components each frame: audio play state, emitters
// and toolkit sprite animators. Audio runs on real time; the rest on scaled.
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk {

namespace {

template <class T, class Fn>
void ForEach(World& w, Fn&& fn) {
  const auto& list = w.ComponentsOf(TypeOf<T>());
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->IsActiveAndEnabled()) fn(static_cast<T&>(*list[i]));
}

void Install(Host& host) {
  host.AddSystem(Phase::Animation, [&host](float dt) {
    World& w = host.world();
    float real = host.time().unscaledDeltaTime;
    ForEach<AudioSource>(w, [&](AudioSource& a) { a.Advance(real); });
    ForEach<ParticleEmitter>(w, [&](ParticleEmitter& p) { p.Advance(dt); });
    ForEach<ToolkitSpriteAnimator>(w, [&](ToolkitSpriteAnimator& a) { a.Advance(dt); });
  });
  // Sources and emitters that start by themselves do so when their scene is built.
  host.onSceneLoaded.push_back([&host] {
    World& w = host.world();
    ForEach<AudioSource>(w, [](AudioSource& a) {
      if (a.playOnAwake && !a.isPlaying() && a.timesPlayed() == 0) a.Play();
    });
    ForEach<ParticleEmitter>(w, [](ParticleEmitter& p) {
      if (p.playOnAwake && p.timesPlayed() == 0) p.Play();
    });
    ForEach<ToolkitSpriteAnimator>(w, [](ToolkitSpriteAnimator& a) {
      if (a.playOnAwake && !a.IsPlaying()) a.Play();
    });
  });
}

[[maybe_unused]] const bool registered = RegisterHostModule(0, Install);

}  // namespace
}  // namespace dk
