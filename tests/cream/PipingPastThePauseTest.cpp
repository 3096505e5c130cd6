// The piping check and the closed pause dialog on the shipped unicorn
// creaming scene: the dialog waits at scale 0 at the screen centre, where a
// child's stroke easily passes. The stroke must neither count its buttons
// nor break them, and only the guide of the pass counts.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "cream/CompleteCheck.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::test {
namespace {

struct CreamingRun : GameRun {
  CreamingRun() : GameRun("2.Creaming", {}, "shipped") { Frames(2); }
  ObjectRef Bag() { return ObjectRef::Find("LineDraw").FindChild("PipingBag"); }
  CompleteCheck& Check() { return *Bag().FindChild("Tip").GetComponent<CompleteCheck>(); }
  bool GuideShown() { return ObjectRef::Find("Guide1").ActiveInHierarchy(); }
  // Presses the bag at its grab box and moves it so that its tip runs
  // through `route` (world points), lifting at the end.
  void PipeTip(std::initializer_list<Vec3> route) {
    ObjectRef bag = Bag();
    Vec3 grab = bag.GetComponent<BoxCollider2D>()->worldBox().center;
    Vec3 offset = grab - Bag().FindChild("Tip").Position();
    finger.Down(grab);
    Vec3 at = grab;
    for (Vec3 tip : route) {
      finger.MoveTo(at, tip + offset, 30);
      at = tip + offset;
    }
    finger.Up();
  }
  void Tap(const char* name) {
    Vec3 at = ObjectRef::Find(name).Position();
    finger.Down(at);
    finger.Up(at);
  }
  Finger finger{*this};
};

TEST(PipingPastThePause, AStrokeThroughTheClosedDialogCountsOnlyItsGuideAndBreaksNothing) {
  CreamingRun run;
  ASSERT_EQ(run.Check().completeCheckGO.Name(), "Guide1");  // ten boxes
  // Through the first two boxes of the guide, then across the screen centre
  // (where the closed dialog waits) and the next pass's guide.
  run.PipeTip({{1.2f, -1, 0}, {0.56f, -1, 0}, {0.56f, 0, 0}, {-2.5f, 0, 0}});
  EXPECT_EQ(run.Check().triggeredObjs, 2) << "two visible boxes, nothing else";
  EXPECT_TRUE(run.GuideShown()) << "two of ten boxes do not close the pass";

  // Paused: the shade over the whole screen is no guide box either.
  run.Tap("Paused_Menu");
  run.Seconds(1.2f);
  ASSERT_TRUE(run.Logged("Paused Fun Activate"));
  EXPECT_EQ(run.Check().triggeredObjs, 2);
  run.Tap("P_Resume_X");
  EXPECT_TRUE(run.Logged("Resume Fun Activate")) << "the dialog's buttons still answer";
  run.Seconds(1.2f);

  // The rest of the guide still closes the pass.
  run.PipeTip({{0.9f, -0.95f, 0}, {-2.3f, -0.95f, 0}});
  EXPECT_FALSE(run.GuideShown());
  EXPECT_FALSE(run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
