/*
 * Puts pointer states into the input, steps the world and compares the hooks that scripts heard,
 * line by line and in order. Finger turns a gesture into one pointer state and one step per call,
 * and probes on the test objects add lines such as "Bag down" to the list behind Heard(). That
 * list is shared, so tests with several phases clear it between them. The later tests cover which
 * collider wins a press, when buttons call their handlers, and the hierarchy order that settles
 * ties.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/PhysicsKit.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

using Lines = std::vector<std::string>;

// The touch hooks heard, without the triggers of overlapping test boxes.
Lines TouchesHeard() {
  // Filters by substring over the whole line, so a test object whose name contains "enter" or
  // "stay" would vanish from the result.
  Lines out;
  for (const std::string& l : Heard())
    if (l.find("enter") == std::string::npos && l.find("stay") == std::string::npos)
      out.push_back(l);
  return out;
}

// The pick-up-and-follow model: the grab offset is taken at depth 0.
class FollowProbe : public Behaviour {
 public:
  // Object position minus touch point, taken once at the press and added back on each drag. The
  // touch has z 0, so the object's own depth is carried in offset.z.
  Vec3 offset;
  void OnTouchDown() override { offset = gameObject().Position() - Touch(); }
  void OnTouchDrag() override { gameObject().SetPosition(Touch() + offset); }
  // Both hooks must convert at the same depth, or the object would jump on the first drag.
  static Vec3 Touch() {
    return Camera::Main()->ScreenToWorld(Input::Current().pointer().position, 0);
  }
};
DK_REGISTER_CLASS(FollowProbe) {}

// Each call is exactly one frame. It holds a reference, so the Kit must outlive it.
struct Finger {
  Kit& k;
  void Down(Vec3 world) {
    k.t.host.input().SetPointer(true, k.Screen(world));
    k.Step();
  }
  // A move is simply the pointer still down somewhere else; whether a script hears a press or a
  // drag depends on the frame before.
  void Move(Vec3 world) { Down(world); }
  void Up() {
    // Releases at the last position, so lifting the finger does not also move it.
    k.t.host.input().SetPointer(false, k.t.host.input().pointer().position);
    k.Step();
  }
};

TEST(Touch, DragKeepsTheGrabOffsetAndTheDepth) {
  Kit k;
  ObjectRef egg = k.Box2D("Egg", {1, 1, 2}, {2, 2});
  auto& f = egg.AddComponent<FollowProbe>();
  Finger finger{k};
  // The egg spans 0 to 2 on both axes, so this point hits it, and the offset is (1 - 1.5, 1 - 0.5)
  // = (-0.5, 0.5).
  finger.Down({1.5f, 0.5f, 0});  // off-centre
  EXPECT_NEAR(f.offset.x, -0.5f, 1e-5);
  EXPECT_NEAR(f.offset.y, 0.5f, 1e-5);
  // The first point repeats the press, which shows that a drag without movement leaves the egg in
  // place.
  const Vec3 path[] = {{1.5f, 0.5f, 0}, {0, 0, 0}, {-2, -3, 0}, {2.2f, 3.9f, 0}};
  for (Vec3 p : path) {
    finger.Move(p);
    Vec3 at = egg.Position();
    EXPECT_NEAR(at.x, p.x - 0.5f, 1e-4);
    EXPECT_NEAR(at.y, p.y + 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 2) << "the depth never changes";
  }
  finger.Up();
  // The egg was left at (1.7, 4.4), so a press at the origin misses it.
  finger.Move({0, 0, 0});
  EXPECT_NEAR(egg.Position().x, 1.7f, 1e-4) << "a press elsewhere does not move it";
}

TEST(Touch, PressDragEveryHeldFrameEvenOffTheObjectThenRelease) {
  Kit k;
  k.Probe(k.Box2D("Bag", {0, 0, 0}));
  Finger finger{k};
  finger.Down({0, 0, 0});
  EXPECT_EQ(Heard(), (Lines{"Bag down"}));
  finger.Move({2.5f, 4, 0});  // far off the bag
  k.Step(2);                  // held, not moving
  finger.Up();
  // One drag comes from the move and two from the held frames; the release frame adds only "up".
  EXPECT_EQ(Heard(), (Lines{"Bag down", "Bag drag", "Bag drag", "Bag drag", "Bag up"}));
  k.Step(2);
  EXPECT_EQ(Heard().size(), 5u);

  // A press and release between two frames still presses and releases.
  Heard().clear();
  // Sets the input directly, since Finger would run a step between press and release.
  k.t.host.input().SetPointer(true, k.Screen({0, 0, 0}));
  k.t.host.input().SetPointer(false, k.Screen({0, 0, 0}));
  k.Step(2);
  EXPECT_EQ(Heard(), (Lines{"Bag down", "Bag up"}));
}

// A script that stops hearing a held touch hears one cancel and nothing more of
// that touch, however it went: disabled, removed, or its object deactivated.
TEST(Touch, AScriptThatStopsHearingAHeldTouchIsCancelledOnce) {
  struct Case {
    const char* how;
    std::function<void(EventProbe&)> lose;
  } cases[] = {
      {"disabled", [](EventProbe& p) { p.enabled = false; }},
      {"removed", [](EventProbe& p) { p.gameObject().RemoveComponent<EventProbe>(); }},
      {"deactivated", [](EventProbe& p) { p.gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    Kit k;
    EventProbe& probe = k.Probe(k.Box2D("Bag", {0, 0, 0}));
    Finger finger{k};
    finger.Down({0, 0, 0});
    c.lose(probe);
    finger.Move({1, 0, 0});
    // After removal the probe reference no longer names a live component, so that case must skip
    // the lines below.
    if (c.how != std::string("removed")) {
      // Back again while the finger is still down: that touch stays over for it.
      probe.enabled = true;
      probe.gameObject().SetActive(true);
    }
    // A script that had regained the touch would log a drag here.
    finger.Move({2, 0, 0});
    finger.Up();
    EXPECT_EQ(TouchesHeard(), (Lines{"Bag down", "Bag cancel"})) << c.how;
    Heard().clear();
  }
  // A script that keeps hearing is never cancelled.
  Kit k;
  k.Probe(k.Box2D("Bag", {0, 0, 0}));
  Finger finger{k};
  finger.Down({0, 0, 0});
  finger.Move({1, 0, 0});
  finger.Up();
  EXPECT_EQ(TouchesHeard(), (Lines{"Bag down", "Bag drag", "Bag up"}));
  Heard().clear();
}

TEST(Touch, TheTopmostColliderUnderThePointerReceivesThePress) {
  struct Case {
    const char* name;
    std::function<void(Kit&)> build;  // builds "Top" over "Under" at the origin
  } cases[] = {
      {"nearer 2D box",
       [](Kit& k) {
         k.Probe(k.Box2D("Under", {0, 0, 0}));
         k.Probe(k.Box2D("Top", {0, 0, -1}));
       }},
      {"same depth, higher sorting order",
       [](Kit& k) {
         // Top is made first, so hierarchy order alone would favour Under and only the sorting
         // order can make Top win.
         k.Probe(k.Box2D("Top", {0, 0, 0}))
             .gameObject()
             .AddComponent<SpriteRenderer>()
             .sortingOrder = 5;
         k.Probe(k.Box2D("Under", {0, 0, 0}))
             .gameObject()
             .AddComponent<SpriteRenderer>()
             .sortingOrder = 1;
       }},
      {"same depth and order, later in hierarchy",
       [](Kit& k) {
         // A common parent makes the two siblings, so their order under it decides.
         ObjectRef parent = k.Make("Panel", {0, 0, 0});
         k.Probe(k.Box2D("Under", {0, 0, 0}, {1, 1}, parent));
         k.Probe(k.Box2D("Top", {0, 0, 0}, {1, 1}, parent));
       }},
      {"3D face nearer than a 2D box",
       [](Kit& k) {
         k.Probe(k.Box2D("Under", {0, 0, 0}));
         // Smaller z is nearer. The centre at 0.2 lies behind the 2D box at 0, but the face at 0.2
         // - 0.5 = -0.3 is in front, so the face must be what counts.
         k.Probe(k.Box3D("Top", {0, 0, 0.2f}, {1, 1, 1}));  // front face at z -0.3
       }},
      {"UI button over the scene",
       [](Kit& k) {
         // At z -5 this box is nearer than the button at 0, yet the button has to win.
         k.Probe(k.Box2D("Under", {0, 0, -5}));
         ObjectRef b = k.Make("Top", {0, 0, 0});
         k.Probe(b);
         b.AddComponent<UIButton>().size = {2, 2};
       }},
      {"nearer collider disabled or inactive",
       [](Kit& k) {
         k.Probe(k.Box2D("Top", {0, 0, 0}));
         // Both this box and the hidden one lie in front of Top and would take the press if they
         // still counted.
         ObjectRef off = k.Box2D("Off", {0, 0, -1});
         k.Probe(off);
         off.GetComponent<BoxCollider2D>()->enabled = false;
         k.Probe(k.Box2D("Hidden", {0, 0, -2})).gameObject().SetActive(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit k;
    c.build(k);
    Finger finger{k};
    finger.Down({0.1f, 0.1f, 0});
    finger.Up();
    EXPECT_EQ(TouchesHeard(), (Lines{"Top down", "Top up"}));
    // Asks the picking function directly, so that its answer and the script that heard the press
    // are shown to agree.
    auto top = TopmostUnderPointer(k.Screen({0.1f, 0.1f, 0}));
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->object.Name(), "Top");
  }
}

TEST(Touch, ButtonsCallTheirHandlerOnlyWhileEnabled) {
  Kit k;
  ObjectRef play = k.Box2D("Play", {0, 0, 0});
  k.Probe(play);
  auto& button = play.AddComponent<ToolkitButton>();
  button.onPress.target = play;
  button.onPress.handler = "Hit";
  // Placed away from Play so that each tap reaches one button only.
  ObjectRef ui = k.Make("Ui", {2, 3, 0});
  k.Probe(ui);
  auto& uiButton = ui.AddComponent<UIButton>();
  uiButton.onClick.target = ui;
  uiButton.onClick.handler = "Hit";
  Finger finger{k};
  auto tap = [&](Vec3 at) {
    // Clearing first means each check sees the lines of its own tap alone.
    Heard().clear();
    finger.Down(at);
    finger.Up();
  };

  tap({0, 0, 0});
  EXPECT_EQ(Heard(), (Lines{"Play down", "Play hit", "Play up"}));
  button.enabled = false;
  tap({0, 0, 0});
  EXPECT_EQ(Heard(), (Lines{"Play down", "Play up"})) << "a disabled button ignores presses";

  tap({2, 3, 0});
  EXPECT_EQ(Heard(), (Lines{"Ui down", "Ui hit", "Ui up"}));
  uiButton.interactable = false;
  tap({2, 3, 0});
  EXPECT_EQ(Heard(), (Lines{"Ui down", "Ui up"}));
  // Restored so that the next tap tests the enabled flag by itself.
  uiButton.interactable = true;
  uiButton.enabled = false;
  tap({2, 3, 0});
  EXPECT_EQ(Heard(), (Lines{"Ui down", "Ui up"}));
}

TEST(Touch, ScriptRemovedDuringTheDragHearsNoRelease) {
  Kit k;
  ObjectRef egg = k.Box2D("Egg", {0, 0, 0});
  k.Probe(egg).react = [egg](const std::string& hook, ObjectRef) {
    // The probe goes away inside its own first drag. The second move and the release then find no
    // script, and no cancel is expected either.
    if (hook == "drag") egg.RemoveComponent<EventProbe>();  // the bowl took it
  };
  Finger finger{k};
  finger.Down({0, 0, 0});
  finger.Move({1, 1, 0});
  finger.Move({2, 2, 0});
  finger.Up();
  EXPECT_EQ(Heard(), (Lines{"Egg down", "Egg drag"}));
}

TEST(Touch, HierarchyOrderIsDepthFirstInFileOrder) {
  Kit k;
  ObjectRef a = k.Make("A", {});
  ObjectRef a1 = k.Make("A1", {}, a);
  ObjectRef a2 = k.Make("A2", {}, a);
  ObjectRef a11 = k.Make("A11", {}, a1);
  ObjectRef b = k.Make("B", {});
  // A11 was made after A2 but sits under A1, so it comes before A2: children precede the next
  // sibling.
  const ObjectRef order[] = {a, a1, a11, a2, b};
  // Tries all 25 pairs, including each object with itself, which must not count as later.
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = 0; j < 5; ++j)
      EXPECT_EQ(LaterInHierarchy(order[i], order[j]), i > j) << i << " vs " << j;
}

}  // namespace
}  // namespace dk::test
