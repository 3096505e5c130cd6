// The last plain-cake scene: seven colour fills open the toppings, three tab
// presses bring the next button, and the end screen attaches eating once.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "decorating/SceneFive.hpp"
#include "eating/EatScript.hpp"
#include "game/GameManager.hpp"
#include "ingredients/FancyDrag2.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// Drives the shipped Scene5 with a simulated finger and reads the result back from objects found
// by name. Fill adds the 4.3 s the scene needs before the next drag, so calls to it can simply be
// repeated. Progress lives in the GameManager singleton: the first test earns Colo by filling,
// while the others write 7 into it and open the canvas themselves, which saves about 30 s of
// simulated colouring. The run must be declared before the finger that is built from it.
struct Decorating {
  GameRun run{"Scene5", {}, "shipped"};
  Finger f{run};
  Decorating() { run.Frames(2); }
  void Fill() {
    f.Drag("Pipe", {0.4f, 1.4f, 0}, 8);
    run.Seconds(4.3f);  // the piece tints, the bag goes home, a new drag tool comes
  }
  void Tap(const char* name) {
    f.Down(ObjectRef::Find(name).Position());
    f.Up();
  }
  ObjectRef canvas() { return ObjectRef::Find("Scene_5").Get<SceneFive>().Enable; }
};

TEST(SceneFive, SevenFillsOpenTheToppingsAndThreeTabPressesBringTheButton) {
  Decorating d;
  for (int k = 1; k <= 6; ++k) d.Fill();
  EXPECT_EQ(GameManager::Instance().Colo, 6);
  EXPECT_FALSE(d.canvas().ActiveSelf()) << "the sixth fill leaves the toppings closed";
  // Pieces are named by number: after six fills piece 6 is opaque white and piece 7 still has
  // alpha 0, so no fill runs ahead.
  EXPECT_EQ(ObjectRef::Find("6").Get<SpriteRenderer>().color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(ObjectRef::Find("7").Get<SpriteRenderer>().color.a, 0);
  d.Fill();
  EXPECT_TRUE(d.canvas().ActiveSelf());
  EXPECT_GT(ObjectRef::Find("Pipe").Position().x, 100) << "the bag leaves after the last piece";

  // Another fill past the seventh piece has nothing to colour, and looks nothing up.
  GameManager::Instance().correct = true;
  // The bag went beyond x = 100 after the seventh piece, so it is put back by hand for one more
  // drag.
  ObjectRef::Find("Pipe").SetPosition({1.98f, 2.93f, -1});
  d.run.Frames(1);
  d.Fill();
  EXPECT_EQ(GameManager::Instance().Colo, 7);
  EXPECT_FALSE(d.run.MissingObjectLogged());

  ObjectRef button = ObjectRef::Find("Button");
  d.Tap("CandyTab");
  d.Tap("CandyTab");
  d.run.Seconds(1.2f);
  EXPECT_GT(button.Position().x, 9) << "two presses are not enough";
  d.Tap("CandyTab");  // presses count, not distinct tabs
  d.run.Seconds(1.1f);
  EXPECT_NEAR(button.Position().x, 2.35f, 1e-3);
}

TEST(SceneFive, AThrownToppingShowsThePressedButtonsToppingAndLandsOnTheCake) {
  Decorating d;
  GameManager::Instance().Colo = 7;
  d.canvas().SetActive(true);
  d.Tap("WafersTab");
  d.run.Seconds(1.2f);
  for (const char* b : {"Wafers3", "Wafers4", "Wafers5"}) d.Tap(b);
  d.run.Seconds(1);
  ObjectRef holder = ObjectRef::Find("Holder");
  ASSERT_EQ(holder.ChildCount(), 3);
  // Listed in press order, which is also the order of Holder's children: Wafers3 gives cream_blob,
  // Wafers4 wafer and Wafers5 cream_swirl.
  const char* shown[] = {"cream_blob", "wafer", "cream_swirl"};
  for (int i = 0; i < 3; ++i) {
    ObjectRef t = holder.Child(i);
    EXPECT_EQ(t.Get<ToolkitSprite>().spriteName, shown[i]);
    Vec3 p = t.Position();
    EXPECT_TRUE(p.x >= -1.75f && p.x <= 1.75f && p.y >= -1.33f && p.y <= 1.11f)
        << p.x << ", " << p.y;
    EXPECT_EQ(t.LocalScale(), (Vec3{0.5f, 0.5f, 1}));
  }
}

TEST(SceneFive, TheEndScreenAttachesEatingOnceFreezesToppingsAndBringsEatAgainLater) {
  Decorating d;
  GameManager::Instance().Colo = 7;
  d.canvas().SetActive(true);
  d.Tap("CandyTab");
  d.run.Seconds(1.2f);
  d.Tap("Candies3");
  d.run.Seconds(1);
  SceneFive& five = ObjectRef::Find("Scene_5").Get<SceneFive>();
  d.run.Press("Button");
  d.run.Press("Button");  // a second tap before the button has gone
  d.run.Seconds(1.6f);
  ObjectRef bg = ObjectRef::Find("bg");
  int eaters = 0;
  // Walking the component list is what would reveal a second EatScript; a lookup by type gives one
  // pointer however many are attached.
  for (auto& c : bg.Get()->components) eaters += dynamic_cast<EatScript*>(c.get()) != nullptr;
  EXPECT_EQ(eaters, 1);
  EXPECT_FALSE(five.Enable.ActiveSelf());
  EXPECT_EQ(ObjectRef::Find("Holder").Child(0).GetComponent<FancyDrag2>(), nullptr);

  d.Tap("bg");
  ObjectRef eaten = ObjectRef::Find("ToppingParentEat");
  ASSERT_EQ(eaten.ChildCount(), 2) << "a bite and its crumbs";
  // The bite is a hole through the cake with a rim; the plate stays whole.
  const SpriteMask& hole = eaten.Child(0).Get<SpriteMask>();
  // A bite cuts a sprite only if the sprite is drawn outside masks and its sorting order lies
  // within the mask's range, ends included. Failing either condition leaves it whole, as the plate
  // must be.
  auto hidden = [&](const char* path) {
    const SpriteRenderer& r = ObjectRef::Find(path).Get<SpriteRenderer>();
    return r.maskInteraction == MaskInteraction::VisibleOutsideMask &&
           r.sortingOrder >= hole.backSortingOrder && r.sortingOrder <= hole.frontSortingOrder;
  };
  EXPECT_TRUE(hidden("CakeBase"));
  EXPECT_TRUE(hidden("7"));
  EXPECT_FALSE(hidden("Plate"));
  const ToolkitSprite& candy = ObjectRef::Find("Holder").Child(0).Get<ToolkitSprite>();
  EXPECT_EQ(candy.maskInteraction, MaskInteraction::VisibleOutsideMask) << "bites take candies too";
  EXPECT_TRUE(candy.sortingOrder >= hole.backSortingOrder &&
              candy.sortingOrder <= hole.frontSortingOrder);
  ASSERT_EQ(eaten.Child(0).ChildCount(), 1);
  EXPECT_EQ(eaten.Child(0).Child(0).Get<SpriteRenderer>().sprite, "plain/bite_edge");
  ObjectRef again = ObjectRef::Find("eatagain");
  // The 1.6 s after the presses and these 8 s make about 9.6 s, just short of the wait. The next
  // 3.5 s bring it to about 13.1 s, which leaves time for the slide.
  d.run.Seconds(8);
  EXPECT_LT(again.Position().x, -9) << "eat again waits 10 s";
  d.run.Seconds(3.5f);
  EXPECT_NEAR(again.Position().x, -2.32f, 1e-3);
  d.run.Press("eatagain");
  d.run.Frames(1);
  EXPECT_EQ(ObjectRef::Find("ToppingParentEat").ChildCount(), 0);
}

}  // namespace
}  // namespace dk::test
