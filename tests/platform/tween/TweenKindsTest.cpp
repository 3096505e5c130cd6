// What each kind of tween does to its object: paths, turns, punches, colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// The base constructor runs before the members are initialised, so the scene is up by the time
// Find looks for its objects. Keep the objects as members of the derived struct for that reason.
struct Kitchen : TestHost {
  Kitchen() : TestHost("Kitchen", "tween") {}
  ObjectRef oven = ObjectRef::Find("Oven");    // (0, 0, 0), a sprite
  ObjectRef spoon = ObjectRef::Find("Spoon");  // (1, 2, 3), turned to z 350
};

TEST(TweenKinds, OneAxisMoveLeavesTheOtherAxesLive) {
  Kitchen k;
  Tween::MoveY(k.oven, 3, 1).SetEase(Ease::Linear);
  for (int i = 1; i <= 60; ++i) {
    // Only y is read back from the object; x and z are new each frame. A tween that wrote the
    // whole position would put x and z back to their start values and fail the final check.
    k.oven.SetPosition({float(i), k.oven.Position().y, -1});  // a script moves x and z meanwhile
    k.Frames(1);
  }
  EXPECT_EQ(k.oven.Position(), Vec3(60, 3, -1));
}

TEST(TweenKinds, WorldAndLocalMovesUnderAScaledParent) {
  Kitchen k;
  ObjectRef cookie = ObjectRef::Find("Cookie");  // local (1, 1) under Tray at (2, 0) scale 2
  ObjectRef tray = ObjectRef::Find("Tray");
  // The parent's offset and scale are taken out of the world target: (0 - 2) / 2 gives a local x
  // of -1.
  Tween::Move(cookie, {0, 0, 0}, 0.5f);
  k.Frames(30);
  EXPECT_NEAR(cookie.LocalPosition().x, -1, 1e-5) << "the world target, held in the parent";
  EXPECT_NEAR(cookie.LocalPosition().y, 0, 1e-5);
  Tween::LocalMoveX(cookie, 1, 0.5f);
  // Both tweens run together. The cookie ends at local x 1 under a tray at 5 with scale 2, so its
  // world x is 5 + 2 * 1 = 7.
  Tween::LocalMoveX(tray, 5, 0.5f);
  k.Frames(30);
  EXPECT_EQ(tray.LocalPosition(), Vec3(5, 0, 0));
  EXPECT_EQ(cookie.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_NEAR(cookie.Position().x, 7, 1e-5) << "a local move rides along with its parent";
}

TEST(TweenKinds, MidRunMovesAndScalesUnderAParent) {
  Kitchen k;
  ObjectRef cookie = ObjectRef::Find("Cookie");  // world (4, 2) under Tray at (2, 0) scale 2
  ObjectRef spoon = ObjectRef::Find("Spoon");
  // Half way from world (4, 2) to the origin is (2, 1). In the tray's space that y is (1 - 0) / 2
  // = 0.5, so a linear path in the world is checked from both sides.
  Tween::Move(cookie, {0, 0, 0}, 1).SetEase(Ease::Linear);
  // A single number scales all three axes, which is why z is checked too: half way from 1 to 3 is
  // 2.
  Tween::Scale(spoon, 3, 1).SetEase(Ease::Linear);
  k.Frames(30);
  EXPECT_NEAR(cookie.Position().x, 2, 1e-4);
  EXPECT_NEAR(cookie.Position().y, 1, 1e-4);
  EXPECT_NEAR(cookie.LocalPosition().y, 0.5f, 1e-4) << "held in the parent every frame";
  EXPECT_NEAR(spoon.LocalScale().z, 2, 1e-4);
  k.Frames(30);
  Tween::MoveY(cookie, 4, 1).SetEase(Ease::Linear);
  k.Frames(30);
  EXPECT_NEAR(cookie.Position().y, 2, 1e-4);
  EXPECT_NEAR(cookie.Position().x, 0, 1e-4) << "the other axes stay where they were";
}

TEST(TweenKinds, JumpHopsOverABaselineFromStartToEnd) {
  Kitchen k;
  // The arguments after the end point are the jump power, the number of jumps and the seconds.
  Tween::Jump(k.oven, {4, 0, 2}, 2, 1, 1);
  k.Frames(30);
  EXPECT_NEAR(k.oven.Position().x, 2, 1e-4) << "x and z move evenly";
  EXPECT_NEAR(k.oven.Position().y, 2, 1e-4) << "one jump peaks at start + power at half time";
  EXPECT_NEAR(k.oven.Position().z, 1, 1e-4);
  k.Frames(30);
  EXPECT_EQ(k.oven.Position(), Vec3(4, 0, 2));

  // Two hops to a higher end: each rises by the power above the rising baseline.
  Kitchen two;
  // Two hops in 1 s take 30 frames each, while the baseline climbs from 0 to 4. At frame 15 it is
  // at 1 and the hop adds 1; at frame 45 it is at 3 and the hop adds 1 again.
  Tween::LocalJump(two.oven, {0, 4, 0}, 1, 2, 1);
  two.Frames(15);
  EXPECT_NEAR(two.oven.Position().y, 1 + 1, 1e-4);
  two.Frames(15);
  EXPECT_NEAR(two.oven.Position().y, 2, 1e-4) << "between hops it touches the baseline";
  two.Frames(15);
  EXPECT_NEAR(two.oven.Position().y, 3 + 1, 1e-4);
}

TEST(TweenKinds, RotateModes) {
  {
    Kitchen k;  // the spoon sits at z 350
    // Fast takes the shorter arc, so 350 to 10 becomes +20 instead of -340. A quarter of the time
    // adds 5, half of it adds 10 and reads as 0.
    Tween::Rotate(k.spoon, {0, 0, 10}, 1, RotateMode::Fast).SetEase(Ease::Linear);
    k.Frames(15);
    EXPECT_NEAR(k.spoon.EulerAngles().z, 355, 1e-3) << "the short way: +20 through 360";
    k.Frames(15);
    EXPECT_NEAR(k.spoon.EulerAngles().z, 0, 1e-3);
    k.Frames(30);
    EXPECT_NEAR(k.spoon.EulerAngles().z, 10, 1e-3);
  }
  {
    Kitchen k;
    // Here the numbers are blended as given: half of the way from 350 down to 10 is 180.
    Tween::Rotate(k.spoon, {0, 0, 10}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    k.Frames(30);
    EXPECT_NEAR(k.spoon.EulerAngles().z, 180, 1e-3) << "raw values: the long way down";
  }
  {
    Kitchen k;
    // SetRelative turns the end value into an amount to add, so this is one backward turn in 48
    // frames. Half way the angle reads -180, not 180: it is not wrapped on the way.
    Tween::LocalRotate(k.oven, {0, 0, -360}, 0.8f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    k.Frames(24);
    EXPECT_NEAR(k.oven.LocalEulerAngles().z, -180, 1e-3);
    k.Frames(24);
    EXPECT_NEAR(WrapDegrees(k.oven.LocalEulerAngles().z), 0, 1e-3) << "a full turn back";
  }
  {
    Kitchen k;
    // 350 + 90 is 440, which reads back as 80. Only the end is checked, so the default ease does
    // not matter here.
    Tween::Rotate(k.spoon, {0, 0, 90}, 1, RotateMode::WorldAxisAdd);
    k.Frames(60);
    EXPECT_NEAR(k.spoon.EulerAngles().z, 80, 1e-2) << "350 + 90 about world z";
  }
}

TEST(TweenKinds, PunchOscillatesAndEndsExactlyOnItsStart) {
  struct Case {
    float elasticity;
    int vibrato;
  } cases[] = {{1, 10}, {0.5f, 1}, {0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "elasticity " << c.elasticity << ", vibrato " << c.vibrato);
    Kitchen k;
    Tween::PunchScale(k.oven, {0.5f, 0.5f, 0}, 1, c.vibrato, c.elasticity);
    float hi = 1, lo = 1;
    int firstMove = 0;
    // Stops one frame short of the full second, so the extremes come from the swinging part and
    // the last frame alone must bring the exact start value.
    for (int f = 0; f < 59; ++f) {
      k.Frames(1);
      float s = k.oven.LocalScale().x;
      // Records only the first departure from 1: +1 when it grows, -1 when it shrinks. Later
      // swings do not change it.
      if (!firstMove && s != 1) firstMove = s > 1 ? 1 : -1;
      hi = std::max(hi, s);
      lo = std::min(lo, s);
      EXPECT_EQ(k.oven.LocalScale().z, 1) << "a zero axis of the punch stays put";
    }
    EXPECT_EQ(firstMove, 1) << "the first swing goes the punch's way";
    // The punch of 0.5 can reach 1.5 at most. The first swing must show at least 0.35 of it, since
    // the peak may fall between two frames.
    EXPECT_GT(hi, 1.35f);
    EXPECT_LE(hi, 1.5f);
    if (c.elasticity == 0)
      EXPECT_EQ(lo, 1) << "no elasticity: it never swings back past the start";
    else
      EXPECT_LT(lo, 1 - 0.1f * c.elasticity) << "it overshoots back";
    // The backward swing is limited by the elasticity: at 0.5 the scale may not drop below 1 -
    // 0.25 = 0.75, and at 0 not below 1.
    EXPECT_GE(lo, 1 - 0.5f * c.elasticity);
    k.Frames(1);
    EXPECT_EQ(k.oven.LocalScale(), Vec3(1, 1, 1));
  }
}

TEST(TweenKinds, PunchRotationAndPositionReturnHome) {
  Kitchen k;
  Vec3 euler = k.spoon.LocalEulerAngles(), pos = k.spoon.LocalPosition();
  // As a recipe page does: looped 3 times back and forth.
  Tween::PunchRotation(k.spoon, {0, 0, 5}, 0.4f, 1, 0.4f).SetLoops(3, LoopType::Yoyo);
  Tween::PunchPosition(k.spoon, {0.3f, 0, 0}, 0.5f);
  k.Frames(15);
  EXPECT_NE(k.spoon.LocalEulerAngles(), euler);
  k.Frames(60);
  EXPECT_EQ(k.spoon.LocalEulerAngles(), euler);
  EXPECT_EQ(k.spoon.LocalPosition(), pos);
}

TEST(TweenKinds, FadeAndColourWriteTheObjectsPaint) {
  Kitchen k;
  ObjectRef label = ObjectRef::Find("Label");
  Tween::Fade(k.oven, 0, 1).SetEase(Ease::Linear);
  Tween::ColorTo(label, Color{1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
  // Reading the colour after making the tween still gives the starting one, because a tween writes
  // nothing before its first update. Green then goes to 0, so it is halved at half time.
  Color before = label.Get<UIText>().color;
  k.Frames(30);
  EXPECT_NEAR(k.oven.Get<SpriteRenderer>().color.a, 0.5f, 1e-4);
  EXPECT_EQ(k.oven.Get<SpriteRenderer>().color.r, 1) << "a fade leaves the colour alone";
  EXPECT_NEAR(label.Get<UIText>().color.g, before.g / 2, 1e-4);
  k.Frames(30);
  EXPECT_EQ(label.Get<UIText>().color, (Color{1, 0, 0, 0.5f}));

  // Nothing to paint: the tween still times its actions, and says what is missing.
  bool done = false;
  Tween::Fade(k.spoon, 0, 0.1f).OnComplete([&] { done = true; });
  k.Frames(6);
  EXPECT_TRUE(done);
  EXPECT_TRUE(k.host.log().ContainsSubstring("Spoon"));
}

TEST(TweenKinds, ValueTweensForScripts) {
  Kitchen k;
  float f = 0, direct = 0;
  Vec3 v;
  Tween::Float(10, 20, 1, [&](float x) { f = x; }).SetEase(Ease::Linear);
  // This overload writes straight through the pointer, so the variable must outlive the tween.
  // InQuad at half time gives a quarter of the way: 4 * 0.25 = 1.
  Tween::Float(0, 4, 1, &direct).SetEase(Ease::InQuad);
  Tween::Vector({0, 0, 0}, {2, 4, 6}, 1, [&](Vec3 x) { v = x; }).SetEase(Ease::Linear);
  k.Frames(30);
  EXPECT_NEAR(f, 15, 1e-4);
  EXPECT_NEAR(direct, 1, 1e-4);
  EXPECT_NEAR(v.y, 2, 1e-4);
  k.Frames(30);
  EXPECT_EQ(f, 20);
  EXPECT_EQ(direct, 4);
  EXPECT_EQ(v, Vec3(2, 4, 6));
}

}  // namespace
}  // namespace dk::test
