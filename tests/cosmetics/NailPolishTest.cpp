// The nail polish scene: three taps open the base, the cut ends on its last
// marker (also when several markers are touched in one step) and, though
// the cutter is gone by then, the centre nail becomes tappable; its tap
// shows the finished nails with the way on.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "cosmetics/NailCol.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

std::string SpriteOf(const std::string& name) {
  return ObjectRef::Find(name).Get<SpriteRenderer>().sprite;
}

// Opens the base with three taps; the sheet and the sticker part follow.
void OpenBase(GameRun& run) {
  for (int i = 0; i < 3; ++i) run.Press("PolishBase");
  run.Seconds(3.1f);
}

}  // namespace

TEST(NailPolish, ThreeTapsShakeReskinAndOpenTheBase) {
  GameRun run("NailPolish", {}, "shipped");
  run.Frames(1);
  const std::string closed = SpriteOf("PolishBase");
  run.Press("PolishBase");
  EXPECT_EQ(SpriteOf("PolishBase"), closed);
  EXPECT_EQ(GameManager::Instance().Count, 1);
  run.Press("PolishBase");  // a tap in progress does not block the next
  EXPECT_EQ(SpriteOf("PolishBase"), "cosmetics/polish_shaken");
  run.Press("PolishBase");
  EXPECT_EQ(SpriteOf("PolishBase"), "cosmetics/polish_open");
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_FALSE(run.ButtonOn("PolishBase")) << "no fourth tap";
  EXPECT_FALSE(ObjectRef::Find("Hand").Get<SpriteRenderer>().enabled);
  run.Seconds(2.9f);
  EXPECT_FALSE(ObjectRef::Find("Sheet").ActiveInHierarchy());
  run.Seconds(0.2f);
  EXPECT_TRUE(ObjectRef::Find("Sheet").ActiveInHierarchy());
  EXPECT_TRUE(ObjectRef::Find("Topmain").ActiveInHierarchy());
  EXPECT_NEAR(ObjectRef::Find("PolishBase").Position().x, 7, 1e-3);
}

class NailCut : public ::testing::TestWithParam<bool> {};

TEST_P(NailCut, LastMarkerEndsTheCutAndTheNailBecomesTappable) {
  const bool allAtOnce = GetParam();
  GameRun run("NailPolish", {}, "shipped");
  run.Frames(1);
  OpenBase(run);
  ObjectRef cutter = ObjectRef::Find("Cutter"), markers = ObjectRef::Find("Coliiders");
  const int n = markers.ChildCount();
  ASSERT_GE(n, 3);
  if (allAtOnce) {
    // A sweep fast enough to touch every marker in one physics step.
    auto& box = cutter.Get<BoxCollider3D>();
    box.size = {8, 1, 1};
    box.center = {};
    cutter.SetPosition(markers.Position());
    run.Frames(1, 0.02f);
  } else {
    for (int i = 0; i < n && cutter; ++i) {
      Vec3 m = markers.Child(0).Position();
      ASSERT_FALSE(cutter.GetComponent<NailCol>()->cutDone()) << "done early, at marker " << i;
      cutter.SetPosition(m - cutter.Get<BoxCollider3D>().center);
      run.Frames(2, 0.02f);
      if (i < n - 2) {
        EXPECT_EQ(markers.ChildCount(), n - 1 - i) << "marker " << i << " used up";
      }
    }
  }
  run.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("Cutter")) << "the cut is done";
  EXPECT_FALSE(ObjectRef::Find("Dotted"));
  EXPECT_FALSE(run.ButtonOn("CenterNaill"));
  run.Seconds(1.1f);
  EXPECT_TRUE(run.ButtonOn("CenterNaill")) << "the wait outlives the cutter";
  EXPECT_TRUE(ObjectRef::Find("CenterNaill").Get<BoxCollider3D>().enabled);
  run.Seconds(1.0f);
  EXPECT_NEAR(ObjectRef::Find("Topmain").Position().x, 0.4f, 1e-3) << "the sticker part swaps in";
  EXPECT_TRUE(ObjectRef::Find("Hand").Get<SpriteRenderer>().enabled);

  run.Press("CenterNaill");
  EXPECT_EQ(SpriteOf("CenterNaill"), "cosmetics/nail_polished");
  EXPECT_FALSE(run.ButtonOn("CenterNaill"));
  run.Seconds(3.1f);
  EXPECT_TRUE(ObjectRef::Find("Finished").ActiveInHierarchy());
  EXPECT_TRUE(ObjectRef::Find("Finished").FindChild("NextBtn").ActiveInHierarchy()) << "a way on";
  EXPECT_FALSE(run.MissingObjectLogged());
}

INSTANTIATE_TEST_SUITE_P(Sweeps, NailCut, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "AllAtOnce" : "OneByOne"; });

}  // namespace dk::test
