// The creaming family on the shipped scenes: each member's table, driven pass
// by pass the way its completion checks call it, reaches its hand-over; the
// knife step of the frozen scene; the berry scene's bowls.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "cream/CompleteCheck.hpp"
#include "cream/CreamStrokes.hpp"
#include "cream/CreamingFamily.hpp"
#include "cream/DragDrop2D.hpp"
#include "eating/Detection.hpp"
#include "game/GameManager.hpp"
#include "ingredients/Drag.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// The check that will call `handler` next: on an active bag, pointed at an active group.
CompleteCheck* CheckFor(GameRun& run, const std::string& handler) {
  // The first match wins and a null return means no such pass is open. Complete treats null as a
  // failure, while other tests use a non-null result as proof that a pass has been armed.
  for (TypeId t : {TypeOf<CompleteCheck>(), TypeOf<CompleteCheck1>()})
    for (Component* c : run.host.world().ComponentsOf(t)) {
      // The static cast is unchecked, so each type listed above must be CompleteCheck or derive
      // from it.
      auto* check = static_cast<CompleteCheck*>(c);
      // The handler name alone is not enough: a check on a bag that is put away, or one whose
      // group is hidden, may still hold the same name.
      if (check && check->nextEvent == handler && check->gameObject().ActiveInHierarchy() &&
          check->completeCheckGO.ActiveInHierarchy())
        return check;
    }
  return nullptr;
}

// Closes the pass as its check would once the child has piped the guide.
void Complete(GameRun& run, const std::string& handler) {
  CompleteCheck* check = CheckFor(run, handler);
  // A failed ASSERT returns from this helper only; the calling test records the failure and
  // carries on with its next pass.
  ASSERT_NE(check, nullptr) << "no active bag's check leads to " << handler;
  // The group hides before the handler runs, so a handler that shows this same group again is not
  // undone afterwards.
  check->completeCheckGO.SetActive(false);
  check->nextObj.SendMessage(handler);
  run.Seconds(1.6f);  // jumps, fly-offs and reloads
}

// The knife scrapes the coat until it is smooth; returns the frames it took.
int Scrape(GameRun& run) {
  ObjectRef knife = ObjectRef::Find("knife2"), coat = ObjectRef::Find("Scrape");
  int frames = 0;
  // Losing its Detection component marks the coat as finished. The cap of 400 keeps a coat that
  // never finishes from hanging the test, and returning 400 then fails the expected 250.
  while (coat.GetComponent<Detection>() && frames < 400) {
    knife.SetPosition(coat.Position());
    run.Frames(1);
    ++frames;
  }
  return frames;
}

// A part counts once its sprite ignores masks; parts without a SpriteRenderer are skipped.
int Revealed(const std::vector<ObjectRef>& parts) {
  int n = 0;
  for (ObjectRef p : parts)
    if (auto* r = p.GetComponent<SpriteRenderer>();
        r && r->maskInteraction == MaskInteraction::None)
      ++n;
  return n;
}

TEST(CreamingFamily, EachMembersTableDrivesItsSceneToItsHandOver) {
  struct Member {
    const char* scene;
    std::vector<std::string> passes;  // "knife", "hero" and the bowls are the interludes
    float nextX;
    std::vector<const char*> scenesAfter;
    int revealed;
  } members[] = {
      {"2.Creaming", {"Done1", "Done2"}, 2.2f, {"3.Making"}, 2},
      {"2.FCreaming",
       {"Done1", "Done3", "Done4", "Done5", "knife", "Done2"},
       2.2f,
       {"3.FMaking"},
       5},
      {"3.BFCreamMixing", {"bowl2", "bowl3", "Done1", "Done2"}, 2.2f, {"5.BFFinal"}, 2},
      {"2.CaptainCreaming 1", {"Done1", "Done3", "Done4", "Done5"}, 2.4f, {"3.CaptainMaking"}, 4},
      {"2.SuperMAnCreaming", {"Done1", "Done3", "Done4", "Done5", "hero"}, 2.4f, {"4.STopping"}, 4},
      {"2.SCreaming",
       {"Done1", "Done3", "Done4", "Done5", "Done6", "Done7", "Done8"},
       2.2f,
       {"LoadingScene", "2.SuperMAnCreaming"},
       7},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.scene);
    GameRun run(m.scene, {}, "shipped");
    run.Frames(2);
    for (const std::string& pass : m.passes) {
      if (pass == "knife") {
        EXPECT_EQ(Scrape(run), 250) << "the coat fades in 0.004 a frame";
      } else if (pass.starts_with("bowl")) {
        // A cake layer's bowl the cake takes before the passes.
        ObjectRef::Find(pass).SetPosition(ObjectRef::Find("Cake1").Position());
        run.Seconds(5);
      } else if (pass == "hero") {
        EXPECT_TRUE(run.Logged("Last"));
        run.Press("superman");
        run.Seconds(1.5f);
      } else {
        Complete(run, pass);
      }
    }
    run.Seconds(2.5f);
    EXPECT_NEAR(ObjectRef::Find("Next").Position().x, m.nextX, 1e-3) << "the Next button is in";
    auto* step =
        dynamic_cast<game::CreamingFamily*>(ObjectRef::Find("Next")
                                                .GetComponent<ToolkitButton>()
                                                ->onPress.target.GetComponent<Behaviour>());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Revealed(step->CreamSp), m.revealed) << "every piped part shows";
    EXPECT_FALSE(run.MissingObjectLogged());
    run.Press("Next");
    for (const char* scene : m.scenesAfter) EXPECT_TRUE(run.UntilScene(scene, 12)) << scene;
  }
}

TEST(CreamingFamily, TheSecondBagComesBackInTheNextColourAfterEachPass) {
  GameRun run("2.SCreaming", {}, "shipped");
  run.Frames(2);
  for (const char* pass : {"Done1", "Done3", "Done4"}) Complete(run, pass);
  auto bagSprite = [] { return ObjectRef::Find("PipingBag2Picture").Get<SpriteRenderer>().sprite; };
  auto& step = *ObjectRef::Find("SCreaming").GetComponent<game::CreamingFamily>();
  auto cream = [] { return ObjectRef::Find("PipingBag2").Get<game::DragDrop2D>().color; };
  EXPECT_EQ(bagSprite(), "cream/bag_pink") << "the first reload shows PipingBags[0]";
  EXPECT_EQ(cream(), step.CreamColors[0]) << "and pipes its cream";
  Complete(run, "Done5");
  EXPECT_EQ(bagSprite(), "cream/bag_butter");
  EXPECT_EQ(cream(), step.CreamColors[1]);
  EXPECT_NE(step.CreamColors[0], step.CreamColors[1]);
  EXPECT_EQ(GameManager::Instance().Count, 2);
  EXPECT_TRUE(ObjectRef::Find("PipingBag2").GetComponent<game::DragDrop2D>()->enabled);
}

TEST(CreamingFamily, StrokesOffAPassesGuideFadeAndItsOwnStrokesFollowTheTable) {
  // The unicorn's first pass wipes its lines, its closing pass keeps them.
  GameRun run("2.Creaming", {}, "shipped");
  run.Frames(2);
  ObjectRef lines = ObjectRef::Find("Lines");
  auto stroke = [&](ObjectRef guide, Vec3 shift) {
    ObjectRef s = run.host.world().Instantiate(ObjectRef::Find("LinesTemplate"));
    s.SetParent(lines, true);
    auto& l = s.Get<LineRenderer>();
    for (int i = 0; i < guide.ChildCount(); ++i)
      l.points.push_back(guide.Child(i).Position() + shift);
    return s;
  };
  for (const char* pass : {"Done1", "Done2"}) {
    SCOPED_TRACE(pass);
    CompleteCheck* check = CheckFor(run, pass);
    ASSERT_NE(check, nullptr);
    ObjectRef guide = check->completeCheckGO;
    ObjectRef on = stroke(guide, {}), off = stroke(guide, {0, 0.6f, 0});  // a wobble above it
    check->completeCheckGO.SetActive(false);
    check->nextObj.SendMessage(pass);
    run.Frames(3);
    bool wipes = std::string(pass) == "Done1";
    EXPECT_EQ(bool(on), !wipes) << "the guide's own stroke goes with the pass when it wipes";
    ASSERT_TRUE(off) << "the stray stroke fades first";
    EXPECT_LT(off.Get<LineRenderer>().color.a, 1);
    run.Seconds(game::kStrokeFade + 0.05f);
    EXPECT_FALSE(off) << "and then goes";
    if (!wipes) {
      EXPECT_TRUE(on) << "the closing pass keeps the cream on its guide";
    }
    run.Seconds(1.6f);
  }
}

TEST(CreamingFamily, FrozenKnifeLeavesAndTheLastPassOpens) {
  GameRun run("2.FCreaming", {}, "shipped");
  run.Frames(2);
  Vec3 rest = ObjectRef::Find("PipingBag").LocalPosition();
  // Complete calls handlers without any press, so the rest position a press would have stored is
  // set by hand. It is a local position, as is the one compared after the scrape.
  GameManager::Instance().old_pos = rest;  // where the child's last press picked the bag up
  for (const char* pass : {"Done1", "Done3", "Done4", "Done5"}) Complete(run, pass);
  EXPECT_FALSE(ObjectRef::Find("LineDraw").ActiveSelf()) << "the bag is put away for the knife";
  ObjectRef knife = ObjectRef::Find("knife2");
  EXPECT_NEAR(knife.Position().x, 2, 1e-3) << "the knife slid in";
  // A value other than zero, so that the zero expected after the scrape proves a reset.
  GameManager::Instance().Count = 7;
  Scrape(run);
  EXPECT_TRUE(ObjectRef::Find("LineDraw").ActiveSelf());
  EXPECT_TRUE(ObjectRef::Find("CreamBowl").ActiveSelf());
  EXPECT_EQ(ObjectRef::Find("PipingBag").LocalPosition(), rest) << "any drag ends: the bag rests";
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_EQ(knife.GetComponent<game::Drag>(), nullptr) << "the knife can no longer be dragged";
  // Repeated float subtraction need not land exactly on zero, so the alpha is held under a small
  // bound instead.
  EXPECT_LT(ObjectRef::Find("CreamSp0").Get<SpriteRenderer>().color.a, 0.01f);
  run.Seconds(1.2f);
  EXPECT_NEAR(knife.Position().x, -20, 1e-3) << "and it has gone";
  EXPECT_NE(CheckFor(run, "Done2"), nullptr) << "the last pass is open";
}

TEST(BFCol1, BowlsPourInTurnAndTheCakeTakesTheReturningBowl) {
  GameRun run("3.BFCreamMixing", {}, "shipped");
  run.Frames(2);
  ObjectRef cake = ObjectRef::Find("Cake1"), bowl = ObjectRef::Find("bowl");
  auto* cakeBox = cake.GetComponent<BoxCollider3D>();
  // A returning bowl before the creaming step allows it: ignored.
  bowl.SetName("bowl1");
  bowl.SetPosition(cake.Position());
  run.Seconds(0.5f);
  // The drag component still being there shows that the cake has not taken the bowl.
  EXPECT_NE(bowl.GetComponent<game::BFDrag>(), nullptr) << "still in the child's hand";
  EXPECT_TRUE(cakeBox->enabled);
  bowl.SetName("bowl");
  // The bowl still lies on the cake from the ignored try; moving it off for two frames makes the
  // next placement a new arrival.
  bowl.SetPosition({1.55f, 2.55f, 0});
  run.Frames(2);
  bowl.SetPosition(cake.Position());
  run.Seconds(4.5f);
  EXPECT_NEAR(ObjectRef::Find("LineDrawer").Position().x, 0, 1e-3) << "the bag slides in";
  EXPECT_FALSE(cakeBox->enabled) << "the cake takes nothing more for now";
  EXPECT_TRUE(run.Logged("True"));
  // The first pass brings the bowl back as "bowl1", and the cake takes it again.
  Complete(run, "Done1");
  // The same object under a new name, not a copy, so the `bowl` reference stays good for the
  // second pour.
  EXPECT_EQ(ObjectRef::Find("bowl1"), bowl);
  EXPECT_TRUE(cakeBox->enabled);
  bowl.SetPosition(cake.Position());
  run.Seconds(4.5f);
  EXPECT_FALSE(cakeBox->enabled);
  // The first pour logged "True" and this one logs "False", which tells the two apart although
  // both end with the box off and the bag at x = 0.
  EXPECT_TRUE(run.Logged("False"));
  EXPECT_NEAR(ObjectRef::Find("LineDrawer").Position().x, 0, 1e-3);
  EXPECT_NE(CheckFor(run, "Done2"), nullptr);
}

// The child picks the order: the cake takes one bowl at a time, a bowl
// still full after the last pass can be poured then, and only the last bowl
// brings Next (once it came while two bowls stood full and the cake took
// them no more).
TEST(BFCol1, NextWaitsForEveryBowlAndTheCakeTakesOneAtATime) {
  GameRun run("3.BFCreamMixing", {}, "shipped");
  run.Frames(2);
  ObjectRef cake = ObjectRef::Find("Cake1"), next = ObjectRef::Find("Next");
  ObjectRef bowl = ObjectRef::Find("bowl"), filling = ObjectRef::Find("bowl2"),
            frosting = ObjectRef::Find("bowl3");
  auto* cakeBox = cake.GetComponent<BoxCollider3D>();
  filling.SetPosition(cake.Position());
  run.Seconds(0.7f);
  EXPECT_TRUE(cake.Child(1).ActiveSelf()) << "the filling's stream shows while it pours";
  const Vec3 shelf = frosting.Position();
  frosting.SetPosition(cake.Position());
  run.Frames(3);
  EXPECT_NE(frosting.GetComponent<game::BFDrag>(), nullptr) << "refused while the filling pours";
  frosting.SetPosition(shelf);  // the child lets go: back on the shelf
  run.Seconds(5);
  EXPECT_FALSE(cake.Child(1).ActiveSelf());
  EXPECT_TRUE(cakeBox->enabled) << "the cake takes the next bowl";

  // The topping bowl and both passes, the frosting still full.
  bowl.SetPosition(cake.Position());
  run.Seconds(4.5f);
  Complete(run, "Done1");
  bowl.SetPosition(cake.Position());
  run.Seconds(4.5f);
  Complete(run, "Done2");
  run.Seconds(2.5f);
  EXPECT_GT(next.Position().x, 3) << "no Next while a bowl is full";
  EXPECT_TRUE(cakeBox->enabled) << "the full bowl can still be poured";
  EXPECT_NEAR(frosting.Position().x, shelf.x, 1e-3) << "the poured filling left it on its shelf";
  EXPECT_EQ(cake.Child(2).LocalScale().x, 0) << "no cherry before the frosting";

  frosting.SetPosition(cake.Position());
  run.Seconds(5);
  EXPECT_NEAR(next.Position().x, 2.2f, 1e-3) << "the last bowl brings Next";
  EXPECT_EQ(cake.Child(2).LocalScale().x, 1) << "the cherry is on the top layer";
  EXPECT_FALSE(run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
