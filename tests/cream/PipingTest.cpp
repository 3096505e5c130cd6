// The piping bag, its completion checks and the free-hand line on a small
// fixture: what the child sees (lines, the bag's rest) and which pass closes.
#include <gtest/gtest.h>

#include "cream/CreamStrokes.hpp"
#include "cream/DrawLine.hpp"
#include "cream/PipingKit.hpp"
#include "game/GameManager.hpp"
#include "platform/base/ProcessState.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::test {

std::vector<std::string>& PassProbe::Heard() {
  static std::vector<std::string> h;
  return h;
}
std::function<void(const std::string&)>& PassProbe::React() {
  static std::function<void(const std::string&)> r;
  return r;
}
DK_REGISTER_CLASS(PassProbe) {
  c.Handler("Done1", &PassProbe::Done1)
      .Handler("Done2", &PassProbe::Done2)
      .Handler("Done3", &PassProbe::Done3);
}

namespace {

using Names = std::vector<std::string>;
constexpr Vec3 kGuide1Start{-1.7f, 0, 0}, kGuide1End{1.7f, 0, 0};

TEST(CompleteCheck, FiresWhenAllBoxesButTwoArePassedEachCountingOnce) {
  // Guide1 has five boxes at x = -1.5, -0.75, 0, 0.75, 1.5 on y = 0.
  Piping p;
  p.Pipe({kGuide1Start, {-0.6f, 0, 0}, kGuide1Start, {-0.6f, 0, 0}});
  EXPECT_EQ(p.Check().triggeredObjs, 2) << "going back over a box counts it once";
  EXPECT_TRUE(p.Heard().empty());
  p.MoveTo({0.1f, 0, 0});
  EXPECT_EQ(p.Heard(), Names{"Done1"}) << "the third of five boxes closes the pass";
  EXPECT_FALSE(ObjectRef::Find("Guide1").ActiveSelf()) << "the group hides";
  EXPECT_EQ(p.Check().triggeredObjs, 0);
  p.MoveTo(kGuide1End);
  EXPECT_EQ(p.Heard(), Names{"Done1"}) << "the last two boxes are not needed";
}

TEST(CompleteCheck, GroupSizesDecideWhenAPassCloses) {
  struct Case {
    const char* group;
    int boxes;
    Vec3 from, to;
    bool fires;
  } cases[] = {
      {"Guide3", 3, {-1.7f, -1.5f, 0}, {-1.3f, -1.5f, 0}, true},  // three: the first box closes it
      {"Guide2", 4, {-1.7f, 1, 0}, {1.7f, 1, 0}, true},
  };
  for (const Case& c : cases) {
    Piping p;
    p.Check().Point("Done2", ObjectRef::Find(c.group));
    p.Pipe({c.from, c.to});
    EXPECT_EQ(!p.Heard().empty(), c.fires) << c.group;
  }
  // Two boxes or fewer never close: the count never equals zero after a box.
  Piping p;
  ObjectRef two = ObjectRef::Find("Guide3");
  two.Child(2).Destroy();
  p.t.Frames(1);
  p.Check().Point("Done2", two);
  p.Pipe({{-1.7f, -1.5f, 0}, {1.7f, -1.5f, 0}});
  EXPECT_TRUE(p.Heard().empty());
}

TEST(CompleteCheck, OnlyTheCurrentGroupsBoxesCount) {
  Piping p;
  // While the pass is Guide1's the stroke crosses all of Guide2, then one box
  // of Guide1: only that one counts, and Guide2 stays armed.
  p.Pipe({{-1.7f, 1, 0}, {1.7f, 1, 0}, {0, 1, 0}, {0, 0, 0}});
  EXPECT_EQ(p.Check().triggeredObjs, 1);
  EXPECT_TRUE(p.Heard().empty());
  EXPECT_TRUE(ObjectRef::Find("G2 (1)").GetComponent<BoxCollider2D>()->enabled);
  p.MoveTo({-1.7f, 0, 0});
  ASSERT_EQ(p.Heard(), Names{"Done1"}) << "Guide1's own third box closes it";
  p.Up();
  p.Check().Point("Done2", ObjectRef::Find("Guide2"));
  p.Pipe({{-1.7f, 1, 0}, {1.7f, 1, 0}});
  EXPECT_EQ(p.Heard(), (Names{"Done1", "Done2"}));
}

TEST(CompleteCheck, BodiesWithoutABoxAndChecksWithoutAGroupAreIgnored) {
  Piping p;
  CompleteCheck& check = p.Check();
  check.completeCheckGO = {};
  p.Pipe({kGuide1Start, kGuide1End});
  EXPECT_EQ(check.triggeredObjs, 0);
  EXPECT_TRUE(ObjectRef::Find("G1 (0)").GetComponent<BoxCollider2D>()->enabled);
  // No receiver: the count starts over, the group stays and nothing is called.
  p.Up();
  check.Point("Done1", ObjectRef::Find("Guide1"));
  check.nextObj = {};
  p.Pipe({kGuide1Start, kGuide1End});
  EXPECT_TRUE(p.Heard().empty());
  EXPECT_TRUE(ObjectRef::Find("Guide1").ActiveSelf());
}

TEST(DragDrop2D, PipesOneLinePerStayInsideTheAreaAndReleaseReturnsTheBag) {
  Piping p;
  Vec3 rest = p.Bag().LocalPosition();
  p.Pipe({{-2.5f, 0, 0}});  // outside the area: nothing
  EXPECT_EQ(p.LineCopies(), 0);
  EXPECT_TRUE(p.t.host.log().Contains("Cream Sound Missing"));
  p.MoveTo({-1, 0, 0});
  p.MoveTo({1, 0.5f, 0});
  ASSERT_EQ(p.LineCopies(), 1);
  LineRenderer* first = p.LastLine();
  EXPECT_GT(first->positionCount(), 15);
  Vec3 tip = ObjectRef::Find("Tip").Position();
  EXPECT_EQ(first->points.back(), tip) << "the line ends at the tip";
  for (Vec3 q : first->points) EXPECT_GT(q.x, -2.01f) << "no stray point outside the area";
  p.MoveTo({2.5f, 0.5f, 0});  // out, and back in: a second line
  p.MoveTo({1, -1, 0});
  EXPECT_EQ(p.LineCopies(), 2);
  p.Up();
  EXPECT_EQ(p.Bag().LocalPosition(), rest) << "the release puts the bag back at its rest";
  EXPECT_FALSE(p.Drag().isDrawLine);
  // A border point counts as outside.
  p.Down(p.Bag().Position());
  p.MoveTo({-2, 0, 0}, 0.05f);
  EXPECT_EQ(p.LineCopies(), 2);
}

TEST(DragDrop2D, APassClosingMidDragDoesNotBreakTheNextPass) {
  // Each way a pass handler may treat the bag mid-drag: switch the script off
  // (the bag flies off and is reloaded), deactivate the bag, or only wipe the lines.
  struct Case {
    const char* how;
    std::function<void(Piping&)> close;
    std::function<void(Piping&)> reload;
  } cases[] = {
      {"disabled",
       [](Piping& p) {
         p.Drag().enabled = false;
         p.Bag().GetComponent<BoxCollider2D>()->enabled = false;
       },
       [](Piping& p) {
         p.Drag().enabled = true;
         p.Bag().GetComponent<BoxCollider2D>()->enabled = true;
       }},
      {"deactivated", [](Piping& p) { p.Bag().SetActive(false); },
       [](Piping& p) { p.Bag().SetActive(true); }},
      {"wiped only", [](Piping&) {}, [](Piping&) {}},
  };
  for (const Case& c : cases) {
    Piping p;
    Vec3 rest = p.Bag().LocalPosition();
    PassProbe::React() = [&](const std::string& h) {
      if (h != "Done1") return;
      ObjectRef::Find("Lines").DestroyChildren();
      p.Check().Point("Done2", ObjectRef::Find("Guide2"));
      c.close(p);
    };
    p.Pipe({kGuide1Start, {0.3f, 0, 0}});
    ASSERT_EQ(p.Heard(), Names{"Done1"}) << c.how;
    p.MoveTo({0.3f, 0.5f, 0});
    if (c.how != std::string("wiped only")) {
      EXPECT_EQ(p.Bag().LocalPosition(), rest) << c.how << ": the bag lets go and rests";
      p.Up();
      c.reload(p);
      p.t.Frames(1);
      p.Pipe({{-1.7f, 1, 0}});
    } else {
      p.MoveTo({-1.7f, 1, 0});
    }
    int before = p.LineCopies();
    p.MoveTo({1.7f, 1, 0});
    EXPECT_EQ(p.Heard(), (Names{"Done1", "Done2"})) << c.how;
    ASSERT_GT(p.LineCopies(), 0) << c.how;
    EXPECT_GE(p.LineCopies(), before) << c.how;
    EXPECT_GT(p.LastLine()->positionCount(), 10) << c.how << ": the next pass draws cream";
  }
}

TEST(DragDrop2D, CheckdragFlagHoldsTheBagAtItsRestUntilTheNextPress) {
  Piping p;
  Vec3 rest = p.Bag().LocalPosition();
  p.Pipe({{-1, 0, 0}});
  game::GameManager::Instance().checkdrag1 = true;
  p.MoveTo({0, 0.5f, 0});
  EXPECT_EQ(p.Bag().LocalPosition(), rest);
  p.Up();
  p.Pipe({{-1, 0.5f, 0}});
  EXPECT_NEAR(p.Bag().Position().x, -1, 1e-3) << "the next press clears the flag";
}

TEST(DragDrop2D, APipingBagPipesNothingOnItsWayToTheGuide) {
  Piping p;
  p.Drag().startOnGuide = true;
  // Into the area and across the cake, but off Guide1 (boxes on y = 0).
  p.Pipe({{-1.2f, -0.8f, 0}, {0.4f, -0.6f, 0}});
  EXPECT_EQ(p.LineCopies(), 0) << "carrying the bag draws nothing";
  p.MoveTo({0.75f, 0, 0});  // onto a box of the guide the check points at
  p.MoveTo({1.5f, 0, 0});
  ASSERT_EQ(p.LineCopies(), 1);
  LineRenderer* line = p.LastLine();
  EXPECT_TRUE(game::OnGuide(line->points.front(), ObjectRef::Find("Guide1"), 0))
      << "the line starts on the guide";
  // Out of the area and back in off the guide: no new line until it is on it again.
  p.MoveTo({2.5f, 0, 0});
  p.MoveTo({1.2f, 1.5f, 0});
  EXPECT_EQ(p.LineCopies(), 1);
  // Another guide once the check points at it.
  p.Check().Point("Done2", ObjectRef::Find("Guide2"));
  p.MoveTo({0.5f, 1, 0});
  p.MoveTo({-1.0f, 1, 0});
  EXPECT_EQ(p.LineCopies(), 2);
}

TEST(DragDrop2D, TheCreamIsTheBagsColour) {
  Piping p;
  p.Pipe({{-1, 0, 0}, {0, 0.5f, 0}});
  ASSERT_EQ(p.LineCopies(), 1);
  EXPECT_EQ(p.LastLine()->color, (Color{1, 1, 1, 1})) << "no colour set: the template's";
  p.Up();
  const Color mint{0.77f, 0.95f, 0.87f, 1};
  p.Drag().color = mint;  // as a reload in the next colour sets it
  p.Pipe({{-1, 0.5f, 0}, {0, 1, 0}});
  ASSERT_EQ(p.LineCopies(), 2);
  EXPECT_EQ(p.LastLine()->color, mint);
  EXPECT_EQ(ObjectRef::Find("Line").Get<LineRenderer>().color, (Color{1, 1, 1, 1}))
      << "the template itself is left alone";
}

TEST(SettleStrokes, StrokesOffTheClosedGuideFadeOutAndGo) {
  struct Case {
    bool wipe;
    int leftAtOnce;  // strokes the frame after the pass closes
  } cases[] = {{false, 2}, {true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wipe ? "wiped" : "kept");
    Piping p;
    p.Drag().startOnGuide = true;
    p.Pipe({kGuide1Start, {0.1f, 0, 0}});  // along Guide1
    p.Up();
    p.Drag().startOnGuide = false;  // a stroke from the area's edge, across the cake
    p.Pipe({{-1.5f, -0.8f, 0}, {1.5f, -0.7f, 0}});
    p.Up();
    ASSERT_EQ(p.LineCopies(), 2);
    ObjectRef lines = ObjectRef::Find("Lines");
    ObjectRef on = lines.Child(0), off = lines.Child(1);
    game::SettleStrokes(lines, ObjectRef::Find("Guide1"), c.wipe);
    p.t.Frames(1);
    EXPECT_EQ(p.LineCopies(), c.leftAtOnce);
    EXPECT_EQ(bool(on), !c.wipe) << "a stroke on the guide goes at once only when wiped";
    p.t.host.RunFrames(int(game::kStrokeFade * 30), 1.0f / 60);  // half way
    ASSERT_TRUE(off);
    float a = off.Get<LineRenderer>().color.a;
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 0.8f) << "the stroke off the guide is fading";
    if (!c.wipe) {
      EXPECT_EQ(on.Get<LineRenderer>().color.a, 1) << "the stroke on it stays";
    }
    p.t.host.RunFrames(int(game::kStrokeFade * 30) + 3, 1.0f / 60);
    EXPECT_FALSE(off) << "faded out, then removed";
    EXPECT_EQ(p.LineCopies(), c.wipe ? 0 : 1);
  }
}

TEST(DrawLine, EachStrokeIsItsOwnLineEvenWhenReleasedWithoutMoving) {
  Piping p;
  ObjectRef::Find("Pen").GetComponent<game::DrawLine>()->enabled = true;
  p.Bag().SetActive(false);
  p.t.Frames(1);
  p.Down({-1, -1, 0});
  p.MoveTo({0, -1, 0});
  p.t.Frames(3);  // resting, then lifted in place
  p.Up();
  ASSERT_EQ(p.LineCopies(), 1);
  int firstStroke = p.LastLine()->positionCount();
  EXPECT_GT(firstStroke, 5);
  p.Down({-1, 1, 0});
  p.MoveTo({1.5f, 1, 0});  // longer than the first stroke
  p.Up();
  ASSERT_EQ(p.LineCopies(), 2);
  ASSERT_GT(p.LastLine()->positionCount(), firstStroke);
  for (Vec3 q : p.LastLine()->points)
    EXPECT_NEAR(q.y, 1, 0.05f) << "every point of the second line is on the second stroke";
}

}  // namespace
}  // namespace dk::test

namespace dk::test {
namespace {

TEST(CompleteCheck, AFirstHandlerTheReceiverLacksIsAContentError) {
  TestHost t("", "cream");
  try {
    t.host.LoadSceneNow("BadCheck");
    FAIL() << "the scene loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Done9"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace dk::test
