// The two tween components: hash-argument tweens and content tween animations.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/HashTween.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// Folds angles above 180 into negatives, so a reading of 355 becomes -5. Without this, a wobble
// crossing zero would jump by 360 and the EXPECT_NEAR checks could not compare it with small
// signed values.
float Z(ObjectRef o) {
  float z = WrapDegrees(o.EulerAngles().z);
  return z > 180 ? z - 360 : z;  // -180..180 reads better for small wobbles
}

TEST(HashTween, EndlessPingPongWobbleFromContent) {
  TestHost t("Shows", "tween");
  ObjectRef wobble = ObjectRef::Find("Wobble");  // starts at +5, swings to -5 and back
  // Frame counts are steps, not totals: the checks fall at frames 9, 18, 27, 36, 54 and 234. One
  // swing of 10 degrees takes 18 frames, so the last 180 frames are ten whole swings and land on
  // -5 again.
  const struct {
    int frames;
    float z;
  } steps[] = {{9, 0}, {9, -5}, {9, 0}, {9, 5}, {18, -5}, {180, -5}};
  for (auto& s : steps) {
    t.Frames(s.frames);
    EXPECT_NEAR(Z(wobble), s.z, 1e-3) << "at frame " << FrameCount();
  }
  EXPECT_NE(wobble.GetComponent<HashTween>(), nullptr) << "an endless one stays";
}

TEST(HashTween, RotateByIsInDegreesAndRemovesItselfWhenDone) {
  TestHost t("Kitchen", "tween");
  ObjectRef spoon = ObjectRef::Find("Spoon");  // z 350
  // 0.8 s is 48 frames, so 24 frames turn the spoon by -180, from 350 to 170. The full -360 gives
  // -10, which is why the readings are wrapped before comparing.
  HashTween::RotateBy(spoon, 'z', -360, 0.8f, "linear");
  t.Frames(24);
  EXPECT_NEAR(WrapDegrees(spoon.EulerAngles().z), 170, 1e-3) << "half a turn back";
  t.Frames(24);
  EXPECT_NEAR(WrapDegrees(spoon.EulerAngles().z), 350, 1e-3) << "-360 ends where it began";
  EXPECT_EQ(spoon.GetComponent<HashTween>(), nullptr);
}

TEST(HashTween, LoopsDelaysAndOtherKinds) {
  TestHost t("Kitchen", "tween");
  ObjectRef oven = ObjectRef::Find("Oven");
  ObjectRef spoon = ObjectRef::Find("Spoon");
  // The delay takes 30 frames and one loop 60. At frame 60 the oven is half way, at 45. At frame
  // 105 it has turned for 75 frames, a quarter into its second loop, so 22.5: the delay is spent
  // once, not before each loop.
  HashTween::RotateBy(oven, 'z', 90, 1, "linear", HashTween::LoopType::Loop, 0.5f);
  HashTween::ScaleTo(spoon, {3, 3, 1}, 1, "easeInQuad");
  t.Frames(29);
  EXPECT_EQ(oven.EulerAngles().z, 0) << "still in its delay";
  t.Frames(31);
  EXPECT_NEAR(oven.EulerAngles().z, 45, 1e-3);
  EXPECT_NEAR(spoon.LocalScale().x, 1 + 2 * 1.0f, 1e-3);
  t.Frames(45);
  EXPECT_NEAR(oven.EulerAngles().z, 22.5f, 1e-3) << "a loop starts again from its start";
  EXPECT_NE(oven.GetComponent<HashTween>(), nullptr);
}

TEST(HashTween, StopsWhenRemovedOrItsObjectIsInactive) {
  TestHost t("Shows", "tween");
  ObjectRef wobble = ObjectRef::Find("Wobble");
  t.Frames(4);
  wobble.SetActive(false);
  // The angle is taken after deactivating, so the 20 frames that follow must not move it at all;
  // the comparison is exact on purpose.
  float held = Z(wobble);
  t.Frames(20);
  EXPECT_EQ(Z(wobble), held);
  wobble.SetActive(true);
  t.Frames(1);
  EXPECT_NE(Z(wobble), held);
  wobble.RemoveComponent<HashTween>();  // as a drag tool does when a piece lands
  // One frame passes before the angle is read again, so the check does not depend on whether the
  // removal acts at once or at the end of the frame.
  t.Frames(1);
  held = Z(wobble);
  t.Frames(20);
  EXPECT_EQ(Z(wobble), held);
  EXPECT_EQ(wobble.GetComponent<HashTween>(), nullptr);
}

TEST(TweenAnimation, AutoplayLoopsFromTheSceneAndPausesOnRequest) {
  TestHost t("Shows", "tween");
  ObjectRef bob = ObjectRef::Find("Bob");
  t.Frames(30);
  EXPECT_NEAR(bob.Position().y, 1.25f, 1e-4);
  t.Frames(60);
  EXPECT_NEAR(bob.Position().y, 1.25f, 1e-4) << "on its way back down";
  auto& anim = bob.Get<TweenAnimation>();
  EXPECT_TRUE(anim.IsPlaying());
  anim.Pause();
  t.Frames(100);
  EXPECT_NEAR(bob.Position().y, 1.25f, 1e-4);
  anim.Play();
  // 90 frames played before the pause and 30 after it make 120, one full bob up and down, which
  // ends at the starting height of 1. The 100 paused frames do not count.
  t.Frames(30);
  EXPECT_NEAR(bob.Position().y, 1.0f, 1e-4) << "resumes where it paused";
}

TEST(TweenAnimation, WaitsForPlayWithoutAutoplay) {
  TestHost t("Shows", "tween");
  ObjectRef slide = ObjectRef::Find("Slide");
  t.Frames(30);
  EXPECT_EQ(slide.Position().x, 0);
  // The message reaches the component's Play by name, so the sender needs no TweenAnimation type.
  slide.SendMessage("Play");  // a content event or a script
  t.Frames(30);
  EXPECT_NEAR(slide.Position().x, 1.5f, 1e-4);
  t.Frames(60);
  EXPECT_EQ(slide.Position().x, 3);
  auto& anim = slide.Get<TweenAnimation>();
  anim.Play();
  t.Frames(10);
  EXPECT_EQ(slide.Position().x, 3) << "a finished animation stays finished";
  anim.Restart();
  // Read before any frame runs: Restart itself moves the object back to 0, without waiting for the
  // next update.
  EXPECT_EQ(slide.Position().x, 0) << "a restart puts the object back first";
  t.Frames(30);
  EXPECT_NEAR(slide.Position().x, 1.5f, 1e-4);
}

TEST(TweenAnimation, SettingsFromContent) {
  TestHost t("Shows", "tween");
  ObjectRef pulse = ObjectRef::Find("Pulse");
  t.Frames(30);
  EXPECT_EQ(pulse.LocalScale(), Vec3(1, 1, 1)) << "its delay";
  // The delay is 30 frames and each of the two loops another 30. Frame 45 is the middle of the way
  // out, and frame 90 the end of the way back.
  t.Frames(15);
  EXPECT_NEAR(pulse.LocalScale().x, 1.5f, 1e-4) << "InOutSine is at half at half time";
  EXPECT_EQ(pulse.LocalScale().z, 1);
  t.Frames(45);
  EXPECT_EQ(pulse.LocalScale(), Vec3(1, 1, 1)) << "two yoyo loops end back at the start";
  EXPECT_FALSE(pulse.Get<TweenAnimation>().handle().IsActive());
}

TEST(TweenComponents, ACopyMadeMidwayStartsItsOwnTweens) {
  TestHost t("Shows", "tween");
  ObjectRef bob = ObjectRef::Find("Bob"), wobble = ObjectRef::Find("Wobble");
  t.Frames(30);
  World& w = t.host.world();
  ObjectRef bob2 = w.Instantiate(bob, {3, 0, 0});
  ObjectRef wobble2 = w.Instantiate(wobble, {0, 0, 0});
  t.Frames(30);
  EXPECT_NEAR(bob.Position().y, 1.5f, 1e-4);
  EXPECT_NEAR(bob2.Position().y, 0.25f, 1e-4) << "bobs from where the copy was put";
  EXPECT_EQ(bob2.Position().x, 3);
  // A swing lasts 0.3 s, so after 1 s three are done and a third of the fourth has passed. The
  // third ended at -5, and a third of the 10 degrees back gives about -1.67.
  EXPECT_NEAR(Z(wobble), 5 - 10 * (1 - (1 / 0.3f - 3)), 1e-3) << "the original swings on";
  EXPECT_NE(Z(wobble2), Z(wobble)) << "its own wobble, begun when it was made";
  EXPECT_LE(std::abs(Z(wobble2)), 5 + 1e-3f);
}

TEST(TweenComponents, BadSettingsWarnAndDoNoHarm) {
  TestHost t("Shows", "tween");
  ObjectRef odd = ObjectRef::Find("Odd");
  t.Frames(90);
  auto& log = t.host.log();
  // Each warning names the component, the object and the setting it could not use; the object's
  // position stays at the origin.
  EXPECT_TRUE(log.ContainsSubstring("TweenAnimation on \"Odd\": unknown kind \"spin\""));
  EXPECT_TRUE(log.ContainsSubstring("HashTween on \"Odd\": unknown axis \"w\""));
  EXPECT_TRUE(log.ContainsSubstring("HashTween on \"Odd\": unknown ease \"wobbly\""));
  EXPECT_EQ(odd.Position(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace dk::test
