// The grown-ups' comfort settings the engine applies: a volume per kind of
// sound, and reduced motion (endless tweens stand still, finite ones still
// play; particles thin out and end sooner).
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/services/Comfort.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/HashTween.hpp"
#include "platform/tween/Tween.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

using comfort::SoundKind;

TEST(Comfort, EachSoundIsHeardAtItsKindsVolume) {
  TestHost t("Shows", "tween");
  ObjectRef o = ObjectRef::Find("Slide");
  AudioSource& a = o.AddComponent<AudioSource>();
  // A clip's kind comes from its name: musical_box begins with the same letters as music_menu yet
  // counts as an effect, and so does a clip without a name.
  const struct {
    const char* clip;
    SoundKind kind;
  } cases[] = {{"music_menu", SoundKind::Music},
               {"praise_great_job", SoundKind::Voice},
               {"click_03", SoundKind::Effect},
               {"musical_box", SoundKind::Effect},
               {"", SoundKind::Effect}};
  comfort::SetVolumePercent(SoundKind::Music, 0);
  comfort::SetVolumePercent(SoundKind::Voice, 250);  // clamped
  comfort::SetVolumePercent(SoundKind::Effect, 40);
  for (auto& c : cases) {
    EXPECT_EQ(comfort::KindOf(c.clip), c.kind) << c.clip;
    a.clip = c.clip;
    a.volume = 0.5f;
    // The expected gain is the clamped percentage over 100: voice was given 250 but stays at 1, so
    // it plays at 0.5, while click_03 at 40 gives 0.5 * 0.4 = 0.2.
    float gain = c.kind == SoundKind::Music ? 0 : (c.kind == SoundKind::Voice ? 1 : 0.4f);
    EXPECT_FLOAT_EQ(a.EffectiveVolume(), 0.5f * gain) << c.clip;
    a.mute = true;
    EXPECT_EQ(a.EffectiveVolume(), 0) << c.clip;
    a.mute = false;
  }
  EXPECT_EQ(Settings::Current().GetInt(comfort::kVoiceKey), 100);
  // SetInt writes past the clamp in SetVolumePercent, so VolumePercent has to bound what it reads
  // as well: -7 comes back as 0.
  Settings::Current().SetInt(comfort::kMusicKey, -7);  // a bad file's value
  EXPECT_EQ(comfort::VolumePercent(SoundKind::Music), 0);
}

TEST(Comfort, ReducedMotionStopsOnlyTheEndlessTweens) {
  for (bool reduced : {false, true}) {
    TestHost t("", "tween");
    // The setting goes in before the scene loads, so the tweens that the scene starts meet it from
    // the beginning.
    comfort::SetReducedMotion(reduced);
    t.host.LoadSceneNow("Shows");
    ObjectRef bob = ObjectRef::Find("Bob"), pulse = ObjectRef::Find("Pulse");
    ObjectRef wobble = ObjectRef::Find("Wobble");
    ObjectRef slide = ObjectRef::Find("Slide");
    // A loop count of -1 means no end. After 0.75 s the first one-second leg is still under way,
    // so x has left 0 unless the tween stands still.
    Tween::LocalMoveX(slide, 2, 1).SetLoops(-1, LoopType::Yoyo);
    t.Frames(45);  // 0.75 s
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    EXPECT_EQ(bob.Position().y != 1, !reduced) << "the endless bob";
    EXPECT_EQ(wobble.EulerAngles().z != 5, !reduced) << "the endless hash swing";
    EXPECT_EQ(slide.LocalPosition().x != 0, !reduced) << "an endless tween from code";
    EXPECT_GT(pulse.LocalScale().x, 1.1f) << "a tween with an end plays either way";
  }
}

TEST(Comfort, ReducedMotionThinsAndShortensParticles) {
  TestHost t("Shows", "tween");
  ParticleEmitter& e = ObjectRef::Find("Slide").AddComponent<ParticleEmitter>();
  e.count = 24;
  e.duration = 2;
  EXPECT_EQ(e.ShownCount(), 24);
  EXPECT_EQ(e.Seconds(), 2);
  comfort::SetReducedMotion(true);
  EXPECT_EQ(e.ShownCount(), 8);
  EXPECT_EQ(e.Seconds(), 1);
  // 24 particles thin to 8, a third; a third of 2 would round down to 0, so the count is held at
  // one.
  e.count = 2;
  EXPECT_EQ(e.ShownCount(), 1) << "never thinned to nothing";
  e.Play();
  t.Frames(60 * 2 + 6);  // past the short burst and its fade
  EXPECT_FALSE(e.IsPlaying());
}

}  // namespace
}  // namespace dk::test
