// The topping scenes on the headless host (the shipped end scenes): toppings
// in any slot order, the flying copy landing on its display object, the next
// buttons, and the end screen that runs once.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameTestHost.hpp"
#include "decorating/FToppingScr.hpp"
#include "decorating/ToppingScript.hpp"
#include "eating/EatScript.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// Loads a topping scene, chooses toppings by calling the family's slot methods directly, and lets
// simulated time carry the copies to their displays. A choice is placed at once from the pointer's
// position, so the constructor puts the pointer on the panel before a test can choose. Both scenes
// are reached through the common ToppingFamily type, which lets the same helpers serve either one.
// Each test builds its own run, and the waits between steps decide whether a copy is flying,
// landed or gone.
struct ToppingRun : GameRun {
  explicit ToppingRun(const std::string& scene = "4.Topping") : GameRun(scene, {}, "shipped") {
    Frames(2);
    // Toppings fly from where the finger is: put it on the panel.
    host.input().MovePointer(Camera::Main()->WorldToScreen({0, -2.7f, 0}));
  }
  ToppingFamily& Family() { return *ObjectRef::Find("Toppings").GetComponent<ToppingFamily>(); }
  // Slots count from 0 here but the method names do not keep step: index 3 is Shape3DecoB and
  // index 4 is Shape4Deco.
  void Choose(int slot, int select) {
    ToppingFamily& f = Family();
    switch (slot) {
      case 0:
        return f.Shape1Deco(select);
      case 1:
        return f.Shape2Deco(select);
      case 2:
        return f.Shape3Deco(select);
      case 3:
        return f.Shape3DecoB(select);
      default:
        return f.Shape4Deco(select);
    }
  }
  float X(const char* name) { return ObjectRef::Find(name).Position().x; }
};

TEST(Toppings, SlotsInAnyOrderBringTheNextButton) {
  // The slot lists count from 0 while the remarks beside them count from 1: {3, 0, 1, 2} ends on
  // index 2, the remarks' slot 3.
  struct Case {
    std::vector<int> slots;  // 0-based
    bool buttonNext;
    int doneLogs;
    bool next;
  } cases[] = {
      {{3, 0, 1, 2}, true, 1, false},  // slot 3 lands last: its landing logs
      {{1, 2, 3, 0}, true, 0, false},  // slot 1 lands last: no log
      {{4}, false, 0, true},           // slot 5 alone
      {{0, 1, 2}, false, 0, false},
  };
  for (const Case& c : cases) {
    ToppingRun run;
    for (int s : c.slots) {
      run.Choose(s, 1);
      run.Seconds(1.1f);  // each lands before the next is chosen
    }
    // The last topping has landed by now; this second wait is for the button to slide in.
    run.Seconds(1.1f);
    EXPECT_EQ(run.LogCount("DOne Sprite"), c.doneLogs) << c.slots.size();
    EXPECT_NEAR(run.X("ButtonNext"), c.buttonNext ? 2.66f : 10.0f, 1e-3f) << c.slots.size();
    EXPECT_NEAR(run.X("Next"), c.next ? 2.5f : 10.0f, 1e-3f) << c.slots.size();
  }
}

TEST(Toppings, AFlyingCopyLandsOnItsSlotsDisplay) {
  ToppingRun run;
  auto& f = run.Family();
  run.Choose(1, 2);
  ObjectRef parent = ObjectRef::Find("ToppingParent");
  ASSERT_EQ(parent.ChildCount(), 1);
  ObjectRef copy = parent.Child(0);
  auto& r = copy.Get<SpriteRenderer>();
  EXPECT_EQ(r.sprite, f.Shape2[2]);
  EXPECT_EQ(r.sortingOrder, ToppingFamily::kCopyOrderCeiling) << "100, clamped below the sparks";
  EXPECT_FALSE(f.top2);
  // The moment has to fall between landing and removal: at 1.05 s the copy is on its display and
  // can still be read, and by 1.65 s it is gone.
  run.Seconds(1.05f);
  ObjectRef display = ObjectRef::Find("Pattern1");
  EXPECT_NEAR(copy.Position().x, display.Position().x, 1e-3f);
  EXPECT_NEAR(copy.Position().y, display.Position().y, 1e-3f);
  EXPECT_TRUE(display.Get<SpriteRenderer>().enabled);
  EXPECT_EQ(display.Get<SpriteRenderer>().sprite, f.Shape2[2]);
  EXPECT_TRUE(f.B);
  run.Seconds(0.6f);
  EXPECT_EQ(parent.ChildCount(), 0) << "copies go once they have landed";
}

TEST(Toppings, AToppingTheButtonDoesNotHaveIsSkipped) {
  ToppingRun run;
  run.Choose(2, 7);
  run.Seconds(1.2f);
  EXPECT_EQ(ObjectRef::Find("ToppingParent").ChildCount(), 0);
  // A cleared flag means the bad choice is dropped, not kept for a later Place as it is when the
  // pointer is outside the box.
  EXPECT_FALSE(run.Family().top3);
  EXPECT_TRUE(run.Logged("ToppingScript: slot 3 has no topping 7; skipped"));
  EXPECT_FALSE(ObjectRef::Find("Pattern2").Get<SpriteRenderer>().enabled);
}

TEST(Toppings, OutsideTheBoxNothingIsPlacedAndTheChoiceWaits) {
  ToppingRun run;
  run.host.input().MovePointer(Camera::Main()->WorldToScreen({12.5f, 0, 0}));
  run.Choose(0, 0);
  EXPECT_EQ(ObjectRef::Find("ToppingParent").ChildCount(), 0);
  // The flag stays set while the choice waits, so Place alone can finish it once the pointer is
  // back, with no second Choose.
  EXPECT_TRUE(run.Family().top1);
  run.host.input().MovePointer(Camera::Main()->WorldToScreen({0, -2.7f, 0}));
  run.Family().Place();
  EXPECT_EQ(ObjectRef::Find("ToppingParent").ChildCount(), 1);
}

TEST(Toppings, TheFrozenMemberSkipsSlotTwoAndClearsItsDefaults) {
  ToppingRun run("4.FTopping");
  for (int s : {0, 2, 3}) {
    run.Choose(s, 0);
    run.Seconds(1.1f);
  }
  run.Seconds(1.1f);
  EXPECT_NEAR(run.X("ButtonNext"), 2.66f, 1e-3f);
  ObjectRef pattern = ObjectRef::Find("Pattern");
  // Scale 0 hides these four children, while child 0 keeps its full size.
  for (int i : {1, 2, 3, 4}) EXPECT_EQ(pattern.Child(i).LocalScale().x, 0) << i;
  EXPECT_EQ(pattern.Child(0).LocalScale().x, 1);
}

TEST(Toppings, TheEndScreenRunsOnceHoweverOftenItIsTapped) {
  for (const char* scene : {"4.Topping", "4.FTopping"}) {
    ToppingRun run(scene);
    run.Press("ButtonNext");
    run.Press("ButtonNext");
    run.Frames(1);
    // The third press comes a frame after the first two, so the guard has to hold both within the
    // same moment and later.
    run.Press("ButtonNext");
    run.Seconds(1.5f);
    SceneObject* bg = ObjectRef::Find("bg").Get();
    int eaters = 0;
    for (auto& c : bg->components) eaters += dynamic_cast<EatScript*>(c.get()) != nullptr;
    EXPECT_EQ(eaters, 1) << scene;
    EXPECT_FALSE(ObjectRef::Find("Canvas")) << scene;
    EXPECT_NEAR(ObjectRef::Find("hoome").Position().y, 4.22f, 1e-3f) << scene;
    run.Seconds(9);
    EXPECT_NEAR(ObjectRef::Find("eatagain").Position().x, -2.32f, 1e-3f) << scene;
    EXPECT_FALSE(run.MissingObjectLogged()) << scene;
  }
}

}  // namespace
}  // namespace dk::test
