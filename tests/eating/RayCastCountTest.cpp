// Cutting the heart in the fourth plain-cake scene: the knife follows the
// finger, each marker under it is counted once, the 31st finishes the cut,
// and the cut line is stamped only where the finger moves.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "feedback/FollowMouse.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::test {
namespace {

struct Cutting {
  GameRun run{"Scene4", {}, "shipped"};
  Finger f{run};
  Cutting() {
    run.Frames(2);
    // The knife onto the cake, at the first marker: the cut begins.
    f.Drag("Knif", ObjectRef::Find("Mark1").Position(), 12, false);
  }
  ObjectRef Marker(int i) { return ObjectRef::Find("Mark" + std::to_string(i)); }
  void Over(int i, int frames = 4) { f.Move(Marker(i).Position(), frames); }
  int Stamps() { return ObjectRef::Find("Holder").ChildCount(); }
};

TEST(RayCastCount, ThirtyMarkersDoNotFinishTheCutTheThirtyFirstDoes) {
  Cutting c;
  GameManager& gm = GameManager::Instance();
  EXPECT_TRUE(ObjectRef::Find("Knif").Get<FollowMouse>().enabled);
  for (int i = 1; i <= 30; ++i) c.Over(i);
  EXPECT_EQ(gm.CountRay, 30);
  EXPECT_EQ(gm.Raycast, 0);
  EXPECT_FALSE(c.run.Logged("1"));
  EXPECT_TRUE(ObjectRef::Find("ColliderContainer").IsValid());
  EXPECT_GT(c.Stamps(), 0) << "the cut line follows the finger";

  c.Over(31);
  EXPECT_EQ(gm.Raycast, 1);
  EXPECT_EQ(gm.CountRay, 31);
  EXPECT_EQ(c.run.LogCount("1"), 1);
  EXPECT_FALSE(ObjectRef::Find("ColliderContainer").IsValid());
  EXPECT_FALSE(ObjectRef::Find("Cutt2").IsValid());
  EXPECT_EQ(c.Stamps(), 0) << "the stamped line goes with the cut";
  EXPECT_EQ(ObjectRef::Find("Knif1").Get<ToolkitSprite>().spriteName, "knife");
  c.f.Up();
  c.run.Seconds(2.1f);
  EXPECT_NEAR(ObjectRef::Find("Knif").Position().x, 1000, 1e-3) << "the knife leaves";
  EXPECT_NEAR(ObjectRef::Find("Cutt3").LocalPosition().x, 0, 1e-3) << "the cut heart slides in";
  EXPECT_NEAR(ObjectRef::Find("Button").Position().x, 2.35f, 1e-3);
}

TEST(RayCastCount, AMarkerIsCountedOnceEvenWithTwoStepsInAFrame) {
  Cutting c;
  int before = GameManager::Instance().CountRay;
  c.run.host.input().SetPointer(true, c.f.Screen(c.Marker(5).Position()));
  c.run.Frames(1);         // the pointer arrives
  c.run.Frames(3, 0.05f);  // two or three physics steps each, finger still on the marker
  EXPECT_EQ(GameManager::Instance().CountRay, before + 1);
  EXPECT_FALSE(c.Marker(5).IsValid());
}

TEST(RayCastCount, TheCounterNeverCountsItsOwnObject) {
  Cutting c;
  // Give the counter's own object (tagged like the markers) a collider in front of everything.
  ObjectRef self = ObjectRef::Find("ColliderContainer");
  auto& box = self.AddComponent<BoxCollider3D>();
  box.size = {0.5f, 0.5f, 0.2f};
  box.center = Vec3{0, 0, -0.5f};
  c.run.host.input().SetPointer(true, c.f.Screen(self.Position()));
  c.run.Frames(10);
  EXPECT_TRUE(self.IsValid());
  EXPECT_EQ(self.Tag(), "bee");
}

TEST(RaycastCheck6, AFingerHeldStillStampsOnceAndALiftedOneNotAtAll) {
  Cutting c;
  c.Over(3, 2);
  int stamps = c.Stamps();
  c.run.Frames(20);  // held still
  EXPECT_EQ(c.Stamps(), stamps);
  c.Over(4, 3);
  EXPECT_GT(c.Stamps(), stamps);
  c.f.Up();
  stamps = c.Stamps();
  c.run.host.input().MovePointer(c.f.Screen(c.Marker(9).Position()));
  c.run.Frames(10);
  EXPECT_EQ(c.Stamps(), stamps);
  EXPECT_TRUE(c.Marker(9).IsValid()) << "no counting without a touch";
}

// FollowMouse on the knife: half the remaining distance each frame.
TEST(FollowMouse, CoversHalfTheRemainingDistancePerFrameAndStopsWhenLifted) {
  Cutting c;
  ObjectRef knife = ObjectRef::Find("Knif");
  c.f.Move({-2, 3, 0}, 0);
  Vec3 p0 = knife.Position();
  c.run.Frames(1);
  Vec3 p1 = knife.Position();
  EXPECT_NEAR(p1.x, (p0.x + -2) / 2, 2e-3);
  EXPECT_NEAR(p1.y, (p0.y + 3) / 2, 2e-3);
  EXPECT_EQ(p1.z, 0);
  c.run.Frames(1);
  EXPECT_NEAR(knife.Position().x, (p1.x + -2) / 2, 2e-3);
  c.f.Up();
  Vec3 rest = knife.Position();
  c.run.Frames(5);
  EXPECT_EQ(knife.Position(), rest);
}

TEST(FollowMouse, KeepsTheContentSortingOrderOnceCuttingIsDone) {
  struct Case {
    int raycast, order;
  } cases[] = {{0, 5}, {1, 3}};
  for (const Case& k : cases) {
    GameRun run("Scene4", {}, "shipped");
    run.Frames(2);
    GameManager::Instance().Raycast = k.raycast;
    ObjectRef knife = ObjectRef::Find("Knif");
    knife.Get<FollowMouse>().enabled = true;
    run.Frames(1);
    EXPECT_EQ(knife.Get<ToolkitSprite>().sortingOrder, k.order) << "Raycast " << k.raycast;
  }
}

}  // namespace
}  // namespace dk::test
