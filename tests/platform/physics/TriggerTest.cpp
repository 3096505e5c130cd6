#include <gtest/gtest.h>

#include <random>

#include "platform/object/ClassInfo.hpp"
#include "platform/physics/PhysicsKit.hpp"
#include "platform/physics/Triggers.hpp"

namespace dk::test {
namespace {

using Lines = std::vector<std::string>;

TEST(Triggers, EnterOnceThenStayEveryStepOnBothSides) {
  Kit k;
  k.Probe(k.Box2D("Bowl", {0, 0, 0}));
  k.Probe(k.Box2D("Egg", {0.8f, 0, 0}));
  k.Step();
  EXPECT_EQ(Heard(),
            (Lines{"Bowl enter2D Egg", "Egg enter2D Bowl", "Bowl stay2D Egg", "Egg stay2D Bowl"}));
  k.Step(3);
  EXPECT_EQ(HeardCount("Bowl enter2D Egg"), 1);
  EXPECT_EQ(HeardCount("Egg enter2D Bowl"), 1);
  // One stay from the first step, which also sent the enter, and three more from the next three.
  EXPECT_EQ(HeardCount("Bowl stay2D Egg"), 4);
  EXPECT_EQ(HeardCount("Egg stay2D Bowl"), 4);

  // Apart: nothing; together again: a new enter.
  ObjectRef::Find("Egg").SetPosition({3, 0, 0});
  Heard().clear();
  k.Step(2);
  EXPECT_TRUE(Heard().empty());
  ObjectRef::Find("Egg").SetPosition({0.5f, 0.5f, 0});
  k.Step();
  EXPECT_EQ(HeardCount("Egg enter2D Bowl"), 1);
}

TEST(Triggers, WorldsAreSeparateAndThreeDeeHasDepth) {
  Kit k;
  k.Probe(k.Box2D("Flat", {0, 0, 0}));
  k.Probe(k.Box3D("Cake", {0, 0, 0}));
  k.Probe(k.Box3D("Spoon", {0.5f, 0, 5}));  // same x/y, far behind
  k.Step();
  EXPECT_TRUE(Heard().empty()) << "2D meets only 2D; 3D boxes apart in z do not meet";
  // Half depths are 0.5 each, so a z distance of 0.9 overlaps by 0.1, where 5 left a gap of 4.
  ObjectRef::Find("Spoon").SetPosition({0.5f, 0, 0.9f});
  k.Step();
  EXPECT_EQ(Heard(),
            (Lines{"Cake enter Spoon", "Spoon enter Cake", "Cake stay Spoon", "Spoon stay Cake"}));
}

TEST(Triggers, TwoDeeBoxesMeetWhateverTheirDepth) {
  Kit k;
  k.Probe(k.Box2D("Tip", {0, 0, -1}));
  k.Probe(k.Box2D("Guide", {0.2f, 0, 3}));
  k.Step();
  EXPECT_EQ(HeardCount("Tip enter2D Guide"), 1);
}

struct StopCase {
  const char* name;
  // Gets the Box; the parent cases reach its Holder through it.
  std::function<void(ObjectRef)> stop;
  std::function<void(ObjectRef)> resume;  // empty: cannot come back
};

TEST(Triggers, SwitchedOffColliderStopsAtOnceAndEntersAgainWhenBack) {
  const StopCase cases[] = {
      {"disable collider", [](ObjectRef o) { o.GetComponent<BoxCollider2D>()->enabled = false; },
       [](ObjectRef o) { o.GetComponent<BoxCollider2D>()->enabled = true; }},
      {"deactivate object", [](ObjectRef o) { o.SetActive(false); },
       [](ObjectRef o) { o.SetActive(true); }},
      {"deactivate parent", [](ObjectRef o) { o.Parent().SetActive(false); },
       [](ObjectRef o) { o.Parent().SetActive(true); }},
      {"remove collider", [](ObjectRef o) { o.RemoveComponent<BoxCollider2D>(); }, {}},
      {"destroy object", [](ObjectRef o) { o.Destroy(); }, {}},
      {"destroy parent", [](ObjectRef o) { o.Parent().Destroy(); }, {}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Kit k;
    // The tip, made first so it hears first, switches the box off as it
    // enters: like a completion check.
    k.Probe(k.Box2D("Tip", {0, 0, 0})).react = [&](const std::string& hook, ObjectRef other) {
      // Runs inside Tip's own hook, in the middle of the step, so Box's enter and both stays are
      // still to come and must be dropped.
      if (hook == "enter2D") c.stop(other);
    };
    ObjectRef holder = k.Make("Holder", {0, 0, 0});
    ObjectRef box = k.Box2D("Box", {0.5f, 0, 0}, {1, 1}, holder);
    k.Probe(box);
    k.Step();
    EXPECT_EQ(Heard(), (Lines{"Tip enter2D Box"})) << "nothing after the switch-off, same step";
    Heard().clear();
    k.Step(2);
    EXPECT_TRUE(Heard().empty());
    if (!c.resume) continue;
    // Without this the enter after resume would switch the box off again, and Box would hear no
    // stay.
    ObjectRef::Find("Tip").GetComponent<EventProbe>()->react = {};
    c.resume(box);
    k.Step();
    EXPECT_EQ(HeardCount("Tip enter2D Box"), 1) << "back while overlapping: enters again";
    EXPECT_EQ(HeardCount("Box stay2D Tip"), 1);
  }
}

// Hidden by scale (a closed dialog at scale 0): a box flat on x or y meets
// nothing and takes no press, even on the line or point it shrank to; scaled
// back up it enters again. Flat on z only (a two-component scale) it stays live.
TEST(Triggers, ABoxScaledToNothingMeetsNothingAndTakesNoPress) {
  struct Case {
    const char* name;
    Vec3 holderScale, boxScale;
    bool live;
  } cases[] = {
      {"holder at 0", {0, 0, 0}, {1, 1, 1}, false},
      {"holder flat on x", {0, 1, 1}, {1, 1, 1}, false},
      {"box flat on y", {1, 1, 1}, {1, 0, 1}, false},
      {"box flat on z", {1, 1, 1}, {1, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit k;
    k.Probe(k.Box2D("Tip", {0.2f, 0, 0}, {1, 1}));
    ObjectRef holder = k.Make("Holder", {0, 0, 0});
    ObjectRef box = k.Box2D("Box", {0, 0, 0}, {1, 1}, holder);
    k.Probe(box);
    holder.SetLocalScale(c.holderScale);
    box.SetLocalScale(c.boxScale);
    auto tap = [&] {
      Input::Current().SetPointer(true, k.Screen({0, 0, 0}));
      k.Step();
      Input::Current().SetPointer(false, k.Screen({0, 0, 0}));
      k.Step();
    };
    k.Step();
    tap();
    EXPECT_EQ(HeardCount("Tip enter2D Box"), c.live ? 1 : 0);
    EXPECT_EQ(HeardCount("Box down"), c.live ? 1 : 0);
    if (c.live) continue;
    holder.SetLocalScale({1, 1, 1});
    box.SetLocalScale({1, 1, 1});
    k.Step();
    EXPECT_EQ(HeardCount("Tip enter2D Box"), 1) << "shown again: enters";
    tap();
    EXPECT_EQ(HeardCount("Box down"), 1);
  }
}

// A collider moved below an inactive or a dying parent is off in the very
// next step; moved out from under the inactive one, it enters anew.
TEST(Triggers, ReparentedColliderTakesItsNewParentsStateAtOnce) {
  for (bool dying : {false, true}) {
    SCOPED_TRACE(dying ? "parent being destroyed" : "inactive parent");
    Kit k;
    k.Probe(k.Box2D("Tip", {0, 0, 0}));
    ObjectRef box = k.Box2D("Box", {0.5f, 0, 0});
    ObjectRef shelf = k.Make("Shelf", {0, 0, 0});
    // Destroyed before the box joins it, and the step then removes both.
    if (dying) {
      shelf.Destroy();
    } else {
      shelf.SetActive(false);
    }
    box.SetParent(shelf);
    k.Step();
    EXPECT_TRUE(Heard().empty());
    if (dying) {
      EXPECT_FALSE(box.IsValid()) << "gone with its parent";
      continue;
    }
    box.SetParent({});
    k.Step();
    EXPECT_EQ(HeardCount("Tip enter2D Box"), 1);
  }
}

// A hook overridden by a class between the script and Behaviour still counts.
class StayListener : public Behaviour {
 public:
  void OnTriggerStay2D(Collider2D& o) override {
    Heard().push_back("stay " + o.gameObject().Name());
  }
};
class InheritedStayListener : public StayListener {};
DK_REGISTER_CLASS(InheritedStayListener) {}

TEST(Triggers, HooksInheritedFromABaseScriptAreCalled) {
  Kit k;
  k.Box2D("Bowl", {0, 0, 0}).AddComponent<InheritedStayListener>();
  k.Box2D("Egg", {0.5f, 0, 0});
  // Stay is sent in the step of the first contact too, so two steps give two lines.
  k.Step(2);
  EXPECT_EQ(Heard(), (Lines{"stay Egg", "stay Egg"}));
}

TEST(Triggers, ScriptsThatAreDisabledHearNothing) {
  Kit k;
  // Only the script is off; A's collider still takes part, so B hears it.
  k.Probe(k.Box2D("A", {0, 0, 0})).enabled = false;
  k.Probe(k.Box2D("B", {0.5f, 0, 0}));
  k.Step();
  EXPECT_EQ(Heard(), (Lines{"B enter2D A", "B stay2D A"}));
}

TEST(Triggers, ObjectAndWhatItCarriesDoNotMeet) {
  Kit k;
  ObjectRef bag = k.Box2D("Bag", {0, 0, 0}, {2, 2});
  k.Probe(bag);
  // The parent sits at the origin, so the tip spans y -0.6 to -0.4 and the guide -0.7 to -0.5:
  // both lie inside the bag and overlap by 0.1.
  k.Probe(k.Box2D("Tip", {0, -0.5f, 0}, {0.2f, 0.2f}, bag));
  k.Probe(k.Box2D("Guide", {0, -0.6f, 0}, {0.2f, 0.2f}));
  k.Step();
  EXPECT_EQ(HeardCount("Tip enter2D Bag"), 0);
  EXPECT_EQ(HeardCount("Bag enter2D Tip"), 0);
  EXPECT_EQ(HeardCount("Tip enter2D Guide"), 1);
  EXPECT_EQ(HeardCount("Bag enter2D Guide"), 1);
}

TEST(Triggers, RotationAboutZIsHonoured) {
  // A unit box turned 45°: a diamond reaching 0.707 along the axes.
  struct Case {
    // Crumb's centre; it reaches 0.1 to each side. At (0.62, 0.62) its nearest corner (0.52, 0.52)
    // sums to 1.04, outside the diamond where |x| + |y| is at most 0.707, while at x = 0.75 its
    // edge at 0.65 is inside.
    Vec3 at;
    bool meets;
  } cases[] = {
      {{0.62f, 0.62f, 0}, false},  // inside the turned box's bounds, outside the diamond
      {{0.75f, 0, 0}, true},       // beyond the unturned box, inside the diamond's point
      {{0, -0.78f, 0}, true},
      {{0.9f, 0, 0}, false},
  };
  for (bool threeD : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (threeD ? "3D " : "2D ") << c.at.x << "," << c.at.y);
      Kit k;
      ObjectRef d = threeD ? k.Box3D("Diamond", {0, 0, 0}) : k.Box2D("Diamond", {0, 0, 0});
      d.SetEulerAngles({0, 0, 45});
      k.Probe(d);
      if (threeD)
        k.Box3D("Crumb", c.at, {0.2f, 0.2f, 0.2f});
      else
        k.Box2D("Crumb", c.at, {0.2f, 0.2f});
      k.Step();
      // The bool counts as 0 or 1, so a meeting pair must enter exactly once.
      EXPECT_EQ(HeardCount(threeD ? "Diamond enter Crumb" : "Diamond enter2D Crumb"), c.meets);
    }
}

TEST(Bounds, BoxesTouchingAtAnEdgeOverlapAndTrigger) {
  Kit k;
  ObjectRef a = k.Box3D("A", {0, 0, 0});
  ObjectRef b = k.Box3D("B", {1, 0, 0});
  Bounds ba = a.GetComponent<BoxCollider3D>()->bounds();
  Bounds bb = b.GetComponent<BoxCollider3D>()->bounds();
  EXPECT_FLOAT_EQ(ba.max.x, 0.5f);
  EXPECT_FLOAT_EQ(bb.min.x, 0.5f);
  EXPECT_TRUE(ba.Intersects(bb));
  EXPECT_TRUE(bb.Intersects(ba));
  // Now the left face is at 0.501, past A's 0.5, and no step is needed for bounds() to show it.
  b.SetPosition({1.001f, 0, 0});
  EXPECT_FALSE(ba.Intersects(b.GetComponent<BoxCollider3D>()->bounds()));

  // Edge-touching colliders also meet as triggers.
  k.Probe(k.Box2D("Left", {-5, 0, 0}));
  k.Probe(k.Box2D("Right", {-4, 0, 0}));
  k.Step();
  EXPECT_EQ(HeardCount("Left enter2D Right"), 1);
}

TEST(Bounds, FollowOffsetScaleAndRotationOfTheHierarchy) {
  Kit k;
  ObjectRef parent = k.Make("Parent", {1, 1, 0});
  parent.SetLocalScale({2, 1, 1});
  ObjectRef o = k.Make("Box", {0, 0, 0}, parent);
  o.SetLocalEulerAngles({0, 0, 90});
  auto& c = o.AddComponent<BoxCollider2D>();
  // In local space the box covers x 0 to 1 and y -0.25 to 0.25. Turned by 90 degrees it covers y 0
  // to 1, the doubled x runs from -0.5 to 0.5, and the parent's position adds (1, 1): x 0.5 to
  // 1.5, y 1 to 2.
  c.size = {1, 0.5f};
  c.offset = {0.5f, 0};
  // Local x turns to world y; the parent's scale then stretches world x.
  Bounds b = c.bounds();
  EXPECT_NEAR(b.min.x, 1 - 0.5f, 1e-5);
  EXPECT_NEAR(b.max.x, 1 + 0.5f, 1e-5);
  EXPECT_NEAR(b.min.y, 1, 1e-5);
  EXPECT_NEAR(b.max.y, 2, 1e-5);
  EXPECT_NEAR(b.center().z, 0, 1e-6);
}

TEST(Triggers, CopiedCollidersAreNewPartners) {
  Kit k;
  ObjectRef bowl = k.Box2D("Bowl", {0, 0, 0});
  k.Probe(bowl);
  ObjectRef egg = k.Box2D("Egg", {0.5f, 0, 0});
  k.Step();
  egg.Destroy();
  // Copied from an object already being destroyed, in the same frame; the original's enter stays
  // at one and the copy, a new collider, gets its own.
  ObjectRef copy = k.world().Instantiate(egg, {0.5f, 0, 0});
  k.Step();
  EXPECT_EQ(HeardCount("Bowl enter2D Egg"), 1);
  EXPECT_EQ(HeardCount("Bowl enter2D Egg(Clone)"), 1) << "the copy enters of its own";
  EXPECT_TRUE(copy.IsValid());
}

}  // namespace
}  // namespace dk::test

namespace dk::test {
namespace {

// A two-component scale sets z to 0: the squashed 3D box must still pair
// and still take a press, turned or not.
TEST(Triggers, ThreeDeeBoxScaledFlatStillMeetsAndIsPressed) {
  for (float turn : {0.0f, 30.0f}) {
    SCOPED_TRACE(turn);
    Kit k;
    ObjectRef pot = k.Box3D("Pot", {0, 0, 0}, {2, 2, 1});
    // The outline becomes 2 * 0.4 = 0.8 wide with no depth at all, a box with zero volume.
    pot.SetLocalScale({0.4f, 0.4f, 0});
    pot.SetEulerAngles({0, 0, turn});
    k.Probe(pot);
    k.Box3D("Bowl", {0.3f, 0, 0}, {0.2f, 0.2f, 0.2f});
    k.Step();
    EXPECT_EQ(HeardCount("Pot enter Bowl"), 1);

    // About 0.22 from the centre, inside the half width of 0.4 whatever the turn.
    Input::Current().SetPointer(true, k.Screen({0.2f, 0.1f, 0}));
    k.Step();
    // The release ends this press, so the one below counts as a new one.
    Input::Current().SetPointer(false, k.Screen({0.2f, 0.1f, 0}));
    k.Step();
    EXPECT_EQ(HeardCount("Pot down"), 1);
    // Outside the squashed outline (0.8 wide) the press misses.
    Input::Current().SetPointer(true, k.Screen({0.6f, 0.6f, 0}));
    k.Step();
    Input::Current().SetPointer(false, k.Screen({0.6f, 0.6f, 0}));
    k.Step();
    // (0.6, 0.6) is 0.85 from the centre, beyond the half diagonal of 0.57, so the count from the
    // first press must not grow.
    EXPECT_EQ(HeardCount("Pot down"), 1);
  }
}

// A thousand colliders piled on one spot would pair half a million times
// each step: the step keeps the capped number, the same pairs while nothing
// moves (no enter after the first step), and warns once.
TEST(Triggers, ACrowdOnOneSpotPairsUpToTheCapAndWarnsOnce) {
  Kit k;
  k.t.host.log().echo = false;
  for (int i = 0; i < 1000; ++i) k.Box2D("Crowd", {0, 0, 0});
  k.Probe(k.Box2D("Crowd", {0, 0, 0})).label = "Watcher";
  k.Step();
  int entered = HeardCount("Watcher enter2D Crowd");
  EXPECT_GT(entered, 0);
  Heard().clear();
  k.Step(2);
  EXPECT_EQ(HeardCount("Watcher enter2D Crowd"), 0) << "the kept pairs stay the same";
  EXPECT_EQ(HeardCount("Watcher stay2D Crowd"), 2 * entered);
  const std::string cap = std::to_string(kMaxTriggerPairs);
  EXPECT_EQ(k.t.host.log().Count("more than " + cap +
                                 " collider pairs overlap in the 2D world; only the first " + cap +
                                 " report triggers"),
            1);
  TriggerWorld triggers;
  triggers.Step(k.world());
  EXPECT_EQ(triggers.PairCount2D(), kMaxTriggerPairs);
}

// The step keeps what did not move from the last one: a scene where a few
// things move, turn, hide, switch off and change parents each step must be
// heard exactly as when every step searches all colliders afresh. With
// `deafEvery`, every so many boxes have no script: their pairs are kept
// without a call, and the probes around them must hear the same. With
// `bigEvery`, every so many boxes are big enough to lie over most of the
// others (a backdrop), so boxes also move into and out of being that big.
std::vector<std::string> PlayShuffle(bool searchAll, int count, int changes, int steps,
                                     int deafEvery = 0, int bigEvery = 0) {
  Kit k;
  std::vector<ObjectRef> boxes;
  for (int i = 0; i < count; ++i) {
    ObjectRef parent = i % 7 == 3 ? boxes[size_t(i - 2)] : ObjectRef{};
    Vec3 at{float(i % 10) * 0.9f, float(i / 10) * 0.9f, 0};
    std::string name = std::to_string(i);
    name.insert(0, 1, 'B');  // gcc 12 warns falsely on "B" + std::to_string(i)
    float side = bigEvery && i % bigEvery == 1 ? 20.0f : 1.0f;
    ObjectRef o = i % 5 == 4 ? k.Box3D(name, at, {side, side, 1}, parent)
                             : k.Box2D(name, at, {side, side}, parent);
    if (i % 4 == 0) o.SetEulerAngles({0, 0, float(i)});
    if (deafEvery == 0 || i % deafEvery != 0) k.Probe(o);
    boxes.push_back(o);
  }
  TriggerWorld triggers;
  triggers.SetAlwaysSearchAll(searchAll);
  std::mt19937 rng(7);
  auto pick = [&] { return boxes[rng() % boxes.size()]; };
  for (int step = 0; step < steps; ++step) {
    for (int m = 0; m < changes; ++m) {
      ObjectRef o = pick();
      switch (rng() % 7) {
        case 0:
        case 1:
          o.SetPosition(o.Position() + Vec3{float(int(rng() % 9) - 4) * 0.3f, 0.2f, 0});
          break;
        case 2:
          o.SetEulerAngles({0, 0, float(rng() % 90)});
          break;
        case 3:
          o.SetLocalScale(o.LocalScale().x == 0 ? Vec3{1, 1, 1} : Vec3{0, 1, 1});
          break;
        case 4:
          o.SetActive(!o.ActiveSelf());
          break;
        case 5:
          if (auto* c = o.GetComponent<BoxCollider2D>()) c->enabled = !c->enabled;
          if (auto* c = o.GetComponent<BoxCollider3D>()) c->enabled = !c->enabled;
          break;
        default:
          o.SetParent(rng() % 2 ? pick() : ObjectRef{});
          break;
      }
    }
    triggers.Step(k.world());
  }
  return Heard();
}

// Two backdrops over a field of small boxes, both moved in the same steps:
// the boxes too big for the grid's cells meet each other once a step.
TEST(Triggers, TwoBackdropsMovedTogetherMeetOnceAStep) {
  Kit k;
  for (int i = 0; i < 100; ++i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'S');
    k.Box2D(name, {float(i % 10) * 2, float(i / 10) * 2, 0});
  }
  ObjectRef sky = k.Box2D("Sky", {9, 9, 0}, {30, 30});
  ObjectRef sea = k.Box2D("Sea", {10, 9, 0}, {30, 30});
  k.Probe(sky);
  k.Probe(sea);
  k.Step(2);
  Heard().clear();
  for (int step = 1; step <= 3; ++step) {
    sky.SetPosition(sky.Position() + Vec3{0.1f, 0, 0});
    sea.SetPosition(sea.Position() - Vec3{0.1f, 0, 0});
    k.Step();
    EXPECT_EQ(HeardCount("Sky stay2D Sea"), step);
    EXPECT_EQ(HeardCount("Sea stay2D Sky"), step);
  }
  EXPECT_EQ(HeardCount("Sky enter2D Sea"), 0);
}

TEST(Triggers, KeepingWhatDidNotMoveHearsTheSameAsSearchingAll) {
  // A few changes a step, and enough at once that the new pairs are many.
  const struct {
    int count, changes, steps, deafEvery, bigEvery;
  } cases[] = {{80, 3, 150, 0, 0}, {600, 60, 40, 0, 0}, {300, 12, 80, 3, 0}, {300, 30, 40, 0, 25}};
  for (auto c : cases) {
    std::vector<std::string> fresh =
        PlayShuffle(true, c.count, c.changes, c.steps, c.deafEvery, c.bigEvery);
    std::vector<std::string> kept =
        PlayShuffle(false, c.count, c.changes, c.steps, c.deafEvery, c.bigEvery);
    EXPECT_GT(fresh.size(), 1000u);
    EXPECT_TRUE(fresh == kept) << c.count << " boxes: " << fresh.size() << " lines searching all, "
                               << kept.size() << " keeping";
  }
}

}  // namespace
}  // namespace dk::test
