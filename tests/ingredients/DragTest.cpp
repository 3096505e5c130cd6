// The drag scripts on a small fixture: follow with the grab point and depth
// kept, snap back on release, taken by a bowl mid-drag, lipstick targets.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/UnicornCol.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Drag, FollowsWithTheGrabPointAndDepthThenSnapsBackAtOnce) {
  GameRun run("MixBench", {}, "mix");
  run.Frames(1);
  Finger f{run};
  ObjectRef cup = ObjectRef::Find("Cup");
  const Vec3 start = cup.Position();  // (-2, 3, 0.5)
  const Vec3 grab{-1.8f, 2.7f, 0};    // off-centre
  f.Down(grab);
  f.MoveTo(grab, {0.2f, 1.7f, 0});
  ExpectNear(cup.Position(), Vec3{0, 2, 0.5f});  // moved by the finger's move, z kept
  f.Up({0.2f, 1.7f, 0});
  ExpectNear(cup.Position(), start);  // back in the same frame, no tween

  f.Down(grab);
  f.Up(grab);
  ExpectNear(cup.Position(), start);
}

TEST(Drag, AnIngredientTheBowlTakesIsNotPutBack) {
  GameRun run("MixBench", {}, "mix");
  run.Frames(1);
  Finger f{run};
  ObjectRef milk = ObjectRef::Find("Milk");
  f.Down({2, -2, 0});
  f.MoveTo({2, -2, 0}, {-1, 0, 0}, 30);
  EXPECT_EQ(milk.GetComponent<Drag>(), nullptr) << "the bowl took it out of the hand";
  f.Up({-1, 0, 0});
  run.Seconds(1.2f);
  // It tilts over the bowl instead of going home.
  ExpectNear(milk.Position(), Vec3{0.85f, 1.55f, 0}, 0.02f);
  EXPECT_NEAR(milk.EulerAngles().z, 52.5f, 0.1f);
}

TEST(Drag, ABodyWithTheOtherDragClassIsTakenOutOfTheHandToo) {
  GameRun run("MixBench", {}, "mix");
  run.Frames(1);
  // "Oil" carries BFDrag but this bowl's pours remove Drag: rename it to an
  // ingredient the bowl knows.
  ObjectRef oil = ObjectRef::Find("Oil");
  oil.SetName("Milk");
  Finger f{run};
  f.Down({2, 2, 0});
  f.MoveTo({2, 2, 0}, {-1, 0, 0}, 30);
  EXPECT_EQ(oil.GetComponent<BFDrag>(), nullptr);
  f.MoveTo({-1, 0, 0}, {2, -3, 0}, 10);
  EXPECT_GT(Distance(oil.Position(), Vec3{2, -3, 0}), 1) << "no longer follows the finger";
}

TEST(Drag, ALipstickPieceOnTheTargetEdgeDoesNotCount) {
  // "BottoMain" is 1 x 0.4 with its right edge on x = 0 and its top on y = 0,
  // the screen's centre lines (pixels 300 and 450), so a piece pressed on its
  // pivot on one of those lines can slide along it exactly.
  struct Case {
    Vec3 start;
    Vec2 press;
    Vec2 to;
    bool applied;
  } cases[] = {
      {{0, 1, 0}, {300, 550}, {300, 430}, false},  // down the right edge
      {{1, 0, 0}, {400, 450}, {240, 450}, false},  // along the top edge
      {{0, 1, 0}, {300, 550}, {299, 440}, true},   // just inside both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.to.x << "," << c.to.y);
    GameRun run("MixBench", {}, "mix");
    ObjectRef::Find("LipPiece").SetPosition(c.start);
    run.Frames(1);
    Vec2 at = c.press;
    Input::Current().SetPointer(true, at);
    run.Frames(1);
    for (int i = 1; i <= 10; ++i) {
      Input::Current().SetPointer(true, at + (c.to - at) * (float(i) / 10));
      run.Frames(1);
    }
    run.Frames(1);
    EXPECT_EQ(ObjectRef::Find("LipPiece").IsValid(), !c.applied);
    EXPECT_EQ(ObjectRef::Find("BottoMain").Get<SpriteRenderer>().enabled, c.applied);
    Input::Current().SetPointer(false, at);
    run.Frames(1);
  }
}

}  // namespace
}  // namespace dk::test
