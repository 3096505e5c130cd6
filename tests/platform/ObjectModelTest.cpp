/*
 * Exercises object handles, the hierarchy and components against the "Alpha" fixture, with a fresh
 * TestHost per test. Much of it is about timing: a destroyed object or removed component drops out
 * of lookups at once, but is let go only when the frame ends, so tests call Frames to reach that
 * point. The rest covers what a handle does once its object is gone, placement under parents,
 * copying a subtree and calling handlers by name.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprites.hpp"
#include "support/ProbeScript.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(ObjectModel, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl");
  ObjectRef rim = bowl.FindChild("Rim");
  ASSERT_TRUE(bowl && rim);
  // Destroyed from a script during the frame: still there until the frame ends.
  bool seenDuring = false;
  // Runs inside Frames(1) below. If the callback never ran, or saw another frame number,
  // seenDuring would stay false and the test would fail.
  t.host.AddSystem(Phase::Tweens, [&](float) {
    if (t.host.time().frameCount == 1) {
      bowl.Destroy();
      seenDuring = bowl.IsValid();
    }
  });
  t.Frames(1);
  EXPECT_TRUE(seenDuring);
  EXPECT_FALSE(bowl.IsValid());
  EXPECT_FALSE(rim.IsValid()) << "children go with their parent";
  EXPECT_EQ(bowl.Name(), "Bowl") << "an empty handle keeps its name for the log";
  bowl.SetPosition({1, 1, 1});  // a logged no-op
  EXPECT_EQ(t.host.log().Count("missing object \"Bowl\""), 1);
  // A different call on the same empty handle; the count stays at 1 because the log line is keyed
  // by name, not by operation.
  bowl.SetActive(false);
  EXPECT_EQ(t.host.log().Count("missing object \"Bowl\""), 1) << "once per name per scene";
}

TEST(ObjectModel, FindReturnsFirstMatchAndSkipsDestroyed) {
  TestHost t("Alpha");
  ObjectRef first = ObjectRef::Find("Bowl");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first.ActiveSelf()) << "the first Bowl in the file is the active one";
  first.Destroy();
  // No frame has run, so the first Bowl still exists and must be skipped as pending. The match is
  // the inactive one, which shows that Find does not pass over inactive objects.
  ObjectRef second = ObjectRef::Find("Bowl");
  EXPECT_FALSE(second == first) << "a pending destroy is no longer found";
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_FALSE(ObjectRef::Find("Nope").IsValid());
}

TEST(ObjectModel, WorldPlacementThroughRotatedParent) {
  TestHost t("Alpha");
  ObjectRef cup = ObjectRef::Find("Cup");
  Vec3 p = cup.Position();  // shelf at (-2,0,0) turned 90° about z, cup 1 along its x
  // The offset (1, 0, 0) turned 90° about z becomes (0, 1, 0); adding the shelf's (-2, 0, 0) gives
  // (-2, 1, 0).
  EXPECT_NEAR(p.x, -2, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  EXPECT_NEAR(cup.EulerAngles().z, 90, 1e-3);
  // Re-parent to the root keeping world placement.
  cup.SetParent({}, true);
  // Without a parent, local and world placement are the same, so the local values must take over
  // the old world ones.
  EXPECT_NEAR(cup.LocalPosition().x, -2, 1e-5);
  EXPECT_NEAR(cup.LocalPosition().y, 1, 1e-5);
  EXPECT_NEAR(cup.LocalEulerAngles().z, 90, 1e-3);
  // And under the bowl (at 1,2), still keeping it.
  cup.SetParent(ObjectRef::Find("Bowl"), true);
  // World x stays -2 and the bowl is at x 1, so the local x is -2 - 1 = -3.
  EXPECT_NEAR(cup.LocalPosition().x, -3, 1e-5);
  EXPECT_NEAR(cup.Position().y, 1, 1e-5);
}

TEST(ObjectModel, ActiveInHierarchyFollowsParents) {
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl"), rim = bowl.FindChild("Rim");
  bowl.SetActive(false);
  EXPECT_TRUE(rim.ActiveSelf());
  EXPECT_FALSE(rim.ActiveInHierarchy());
}

TEST(ObjectModel, InstantiateCopiesSubtreeComponentsAndRemapsInnerRefs) {
  TestHost t("Alpha");
  ObjectRef shelf = ObjectRef::Find("Shelf");
  auto& probe = shelf.AddComponent<ProbeScript>();
  probe.label = "copied";
  // One reference into the copied subtree and one out of it, set before Instantiate so that the
  // copy has both kinds to deal with.
  probe.target = shelf.FindChild("Cup");
  probe.targets = {ObjectRef::Find("Bowl")};
  ObjectRef copy = t.host.world().Instantiate(shelf, {5, 5, 0});
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy.Name(), "Shelf(Clone)");
  EXPECT_EQ(copy.Position(), Vec3(5, 5, 0));
  auto* cp = copy.GetComponent<ProbeScript>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->label, "copied");
  EXPECT_TRUE(cp->target == copy.FindChild("Cup")) << "inner refs point at the copy";
  EXPECT_TRUE(cp->targets[0] == ObjectRef::Find("Bowl")) << "outer refs stay";
  EXPECT_FALSE(cp->started());
}

TEST(ObjectModel, ADelayedDestroyOfAnObjectGoneMeanwhileIsSilent) {
  TestHost t("Alpha");
  World& w = t.host.world();
  ObjectRef shelf = ObjectRef::Find("Shelf");
  ObjectRef early = w.Instantiate(shelf, {1, 0, 0}), late = w.Instantiate(shelf, {2, 0, 0});
  // Its timer is still pending when the plain Destroy below removes it, so the timer later finds
  // nothing and must not log a missing object.
  early.Destroy(0.5f);
  late.Destroy(0.5f);
  early.Destroy();  // gone before its timer
  t.Frames(1);
  EXPECT_FALSE(early.IsValid());
  EXPECT_EQ(early.Name(), "Shelf(Clone)") << "the copy's handle names the copy, not its template";
  EXPECT_TRUE(late.IsValid());
  // With the frame above this makes 41 frames, which must add up to the 0.5 s delay; a frame step
  // under about 12.2 ms would break the test.
  t.Frames(40);
  EXPECT_FALSE(late.IsValid()) << "the other timer still destroys";
  EXPECT_FALSE(t.host.log().ContainsSubstring("missing object"));
  early.SetActive(true);  // a real use of the gone copy names it
  EXPECT_EQ(t.host.log().Count("missing object \"Shelf(Clone)\""), 1);
}

TEST(ObjectModel, MissingComponentGetsAStandIn) {
  TestHost t("Alpha");
  ObjectRef shelf = ObjectRef::Find("Shelf");
  shelf.Get<SpriteRenderer>().sprite = "kitchen/none";  // absorbed, logged
  EXPECT_EQ(shelf.GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_TRUE(t.host.log().ContainsSubstring("missing component"));
  ObjectRef().Get<SpriteRenderer>().sortingOrder = 4;  // empty handle: no crash
}

TEST(ObjectModel, RemovedComponentIsGoneAtOnceForLookupsAndFreedAtFrameEnd) {
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl");
  bowl.RemoveComponent<SpriteRenderer>();
  EXPECT_EQ(bowl.GetComponent<SpriteRenderer>(), nullptr);
  t.Frames(1);
  // Reads the object's own list, not a lookup: the ProbeScript is what remains.
  EXPECT_EQ(bowl.Get()->components.size(), 1u);
}

TEST(ObjectModel, HandlersByNameWithAndWithoutArgument) {
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl");
  auto* probe = bowl.GetComponent<ProbeScript>();
  bowl.SendMessage("Hit");
  bowl.SendMessage("HitBy", 5);
  bowl.SendMessage("NoSuchHandler");  // nothing happens, debug line only
  // "Hit" adds 1 and "HitBy" adds its argument 5; the unknown name adds nothing.
  EXPECT_EQ(probe->hits, 6);
  EXPECT_TRUE(t.host.log().Contains("no handler \"NoSuchHandler\" on \"Bowl\""));
}

}  // namespace
}  // namespace dk::test
