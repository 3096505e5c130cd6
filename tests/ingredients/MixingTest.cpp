// The mixing scenes as shipped: the mixing start happens once, the BF mixer's
// parameter by scene, the recipe, and the mends (short arrays, a renamed bowl
// with OneTime left over, both mixers removed, eggs in a BFCol-only scene,
// a stream that ends with its pour).
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "feedback/StopAni.hpp"
#include "game/GameManager.hpp"
#include "game/Switches.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/UnicornCol.hpp"
#include "ingredients/UnicornMixing.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// Returns the first child of the numbered slot object, so tests name a mixer by its slot and not
// by the name of the mixer itself.
ObjectRef Mixer(int slot) {
  return ObjectRef::Find("MixerSlot" + std::to_string(slot)).Child(0);
}

// A short run of the mixer over the bowl.
void MixAWhile(GameRun& run, ObjectRef mixer) {
  mixer.SetActive(true);
  // The position matches the point where the drag below presses, so the finger comes down on the
  // mixer. If one is moved, the other has to move with it.
  mixer.SetPosition({2.07f, -1.02f, -0.2f});
  run.Frames(1);
  Finger f{run};
  // The press takes one frame, the move 20 and the lift one: 22 frames, about 0.37 s at 1/60 s.
  // Each step shifts the finger by about -0.149 in x and 0.076 in y.
  f.Drag({2.07f, -1.02f, 0}, {-0.9f, 0.5f, 0}, 20);
}

TEST(UnicornMixing, TheMixingStartsOncePerScene) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  auto* m = UnicornMixing::Instance();
  ASSERT_NE(m, nullptr);
  ObjectRef milk = ObjectRef::Find("LayerMilk");
  MixAWhile(run, Mixer(1));
  EXPECT_TRUE(m->CheckAni);
  EXPECT_TRUE(m->Mixingani->GetBool("unicornmixing"));
  EXPECT_FALSE(milk.ActiveSelf()) << "the layers go when the mixing starts";

  // A second drag runs the mixer but neither hides layers nor switches again.
  milk.SetActive(true);
  // Both effects of the first start are undone by hand here: the layer is shown and the parameter
  // cleared. A second start would hide the one and set the other again, which the last two checks
  // would catch.
  m->Mixingani->SetBool("unicornmixing", false);
  MixAWhile(run, Mixer(1));
  EXPECT_TRUE(milk.ActiveSelf());
  EXPECT_FALSE(m->Mixingani->GetBool("unicornmixing"));
}

TEST(BFDrag, TheMixingParameterFollowsTheBuildIndex) {
  struct Case {
    const char* scene;
    const char* param;
  } cases[] = {{"0.BFMixing", "Bf"}, {"0.BFMixing1", "Bf1"}, {"2.BFMixing", "B2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRun run(c.scene, {}, "shipped");
    run.Frames(2);
    MixAWhile(run, Mixer(2));
    auto* m = UnicornMixing::Instance();
    // Each scene is checked against all five parameters, so a wrong extra one fails too. For
    // "2.BFMixing", B2 has to be true and the other four false.
    for (const char* p : {"Bf", "Bf1", "B2", "unicornmixing", "Mixing"})
      EXPECT_EQ(m->Mixingani->GetBool(p), std::string(p) == c.param) << p;
    for (ObjectRef layer : FindObjectOfType<BFCol>()->BowlInItems) EXPECT_FALSE(layer.ActiveSelf());
  }
}

TEST(BFDrag, AnotherBuildIndexSetsNoParameterButStillHidesTheLayers) {
  GameRun run("1.BFBaking", {}, "shipped");  // index 27
  run.Frames(1);
  World& w = run.host.world();
  ObjectRef anim = w.Create("MixingAni");
  auto& animator = anim.AddComponent<Animator>();
  auto& m = w.Create("Mixing").AddComponent<UnicornMixing>();
  m.Mixingani = ComponentRef<Animator>(anim);
  auto* bowl = FindObjectOfType<BFCol>();
  // The bowl's own layers are replaced by nine fresh objects, so the last loop checks a list the
  // test fully controls.
  bowl->BowlInItems.clear();
  for (int i = 0; i < 9; ++i) bowl->BowlInItems.push_back(w.Create("Layer" + std::to_string(i)));
  ObjectRef mixer = w.Create("Mixer-1");
  mixer.AddComponent<BoxCollider2D>();
  auto& drag = mixer.AddComponent<BFDrag>();
  drag.mix3 = anim;
  run.Frames(1);
  Finger f{run};
  // The mixer was created without a position, so the press goes to the world origin and then moves
  // a short way in five steps.
  f.Drag({0, 0, 0}, {0.5f, 0.5f, 0}, 5);
  // This shows that the mixing did start. Without it, the parameters below would also be false if
  // the drag had missed the mixer.
  EXPECT_TRUE(m.CheckAni);
  for (const char* p : {"Bf", "Bf1", "B2", "Mixing", "unicornmixing"})
    EXPECT_FALSE(animator.GetBool(p));
  for (ObjectRef layer : bowl->BowlInItems) EXPECT_FALSE(layer.ActiveSelf());
}

TEST(BowlMends, ShortArraysSkipTheirStepWithOneWarning) {
  GameRun run("0.BFMixing", {}, "shipped");
  run.Frames(2);
  auto* bowl = FindObjectOfType<BFCol>();
  bowl->Items.clear();
  // Entries 0 to 2 stay, so 3 is the first index that is missing, the one the second warning has
  // to name.
  bowl->BowlInItems.resize(3);
  ObjectRef floor = ObjectRef::Find("Floor");
  // Putting the ingredient straight on the bowl stands in for dragging it there, and the 5.5 s
  // that follow give the pour time to reach its step on the emptied Items.
  floor.SetPosition(ObjectRef::Find("bowl").Position());
  run.Seconds(5.5f);
  EXPECT_EQ(run.LogCount("\"BFCol.Items\" has no entry 0; skipped"), 1);
  MixAWhile(run, Mixer(1));
  // The second run meets the same short list again, yet the count below must stay at one.
  MixAWhile(run, Mixer(1));
  // The list that was shortened sits on BFCol, while the warning carries the name BFDrag.
  EXPECT_EQ(run.LogCount("\"BFDrag.BowlInItems\" has no entry 3; skipped"), 1);
  EXPECT_FALSE(run.MissingObjectLogged());
}

// A stream shows while its container pours and goes when the container
// leaves (it used to fly off with it, hanging in the air from the spout).
TEST(BowlMends, AStreamEndsWithItsPourNotWithItsContainer) {
  struct Case {
    const char* scene;
    const char* body;
    const char* into;
  } cases[] = {{"0.BFMixing1", "Milk", "bowl"}, {"1.Baking", "BowlBaking", "Pot"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    GameRun run(c.scene, {}, "shipped");
    run.Frames(2);
    ObjectRef body = ObjectRef::Find(c.body);
    auto& stream = body.FindChild("PourFrame/Stream").Get<SpriteRenderer>();
    SetCollidersEnabled(body, true);  // the oven scene lets the bowl go after its opening
    body.SetPosition(ObjectRef::Find(c.into).Position());
    // The two looks are at 2 s and at 2 + 2.4 = 4.4 s after the container is put in place: first
    // in mid-pour, then while it is leaving. Changed pour timings would need both numbers moved.
    run.Seconds(2);
    EXPECT_TRUE(stream.enabled) << "pouring";
    run.Seconds(2.4f);
    EXPECT_GT(body.Position().x, 2) << "the container is on its way out";
    EXPECT_FALSE(stream.enabled) << "and its stream is gone";
  }
}

TEST(BowlMends, ALeftoverOneTimeDoesNotPourTheFirstPotTwice) {
  GameRun run("1.BFBaking", {}, "shipped");
  GameManager::Instance().OneTime = true;  // as an earlier visit left it
  run.Frames(2);
  ObjectRef::Find("BowlBaking").SetPosition(ObjectRef::Find("Pot").Position());
  run.Seconds(4.6f);
  // By 4.6 s the object goes by its new name, so it has to be looked up as "BowlBaking1". The
  // untouched bar and the fully transparent Potin1 show that the second pour has not run.
  EXPECT_EQ(ObjectRef::Find("BowlBaking1").GetComponent<BFDrag>(), nullptr)
      << "renamed, but the second pour did not start here";
  EXPECT_TRUE(ObjectRef::Find("bar").IsValid());
  EXPECT_EQ(ObjectRef::Find("Potin1").Get<SpriteRenderer>().color.a, 0);
  run.Seconds(3.5f);
  // At 4.6 + 3.5 = 8.1 s Pot1 has arrived at x = 0 and the bowl can be dragged again, ready for
  // the second pour.
  EXPECT_NEAR(ObjectRef::Find("Pot1").Position().x, 0, 1e-3);
  EXPECT_NE(ObjectRef::Find("BowlBaking1").GetComponent<BFDrag>(), nullptr) << "Once ran";
}

TEST(StopAniMends, TheMixingEndRemovesBothMixers) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  UnicornMixing::Instance()->SelectMixer(2);
  run.Frames(1);
  // The end of the mixing is called by its handler's name, so the test needs neither a drag nor
  // the animation to play through.
  ObjectRef::Find("MixingAni").SendMessage("StopMixingunicorn");
  run.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("Mixer-1").IsValid());
  EXPECT_FALSE(ObjectRef::Find("LoadingBar").IsValid());
  run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("NextBtn").Position().x, 2.089f, 1e-3);
}

TEST(StopAniMends, EggsFindTheBowlTheSceneHas) {
  GameRun run("2.BFMixing", {}, "shipped");  // index 28, a BFCol bowl only
  run.Frames(1);
  ObjectRef egg = run.host.world().Create("egg0");
  egg.AddComponent<StopAni>();
  run.Frames(1);
  // The message carries no argument and the egg was given no bowl, so the handler has to find one
  // in the scene by itself.
  egg.SendMessage("StopEggUnicorn");
  EXPECT_TRUE(FindObjectOfType<BFCol>()->A);
}

TEST(UnicornMixing, TheRecipeOpensAgainAndClosingSkipsWhatWasPoured) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  ObjectRef floor = ObjectRef::Find("Floor");
  run.Seconds(2);
  floor.SetPosition(ObjectRef::Find("bowl").Position());
  run.Seconds(6);
  // This is an assertion because the later checks that the flour stays away mean nothing unless it
  // has left first.
  ASSERT_GT(floor.Position().x, 7) << "poured and flown off";
  ObjectRef cross = ObjectRef::Find("Cross");
  ObjectRef line = ObjectRef::Find("Line1");
  // The page is opened twice, so anything the first closing failed to reset shows up on the second
  // visit.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    run.Press("RecipeBtn");
    ASSERT_TRUE(run.Until([&] { return cross.ActiveSelf(); }, 14));
    EXPECT_TRUE(run.ButtonOn("Cross"));
    EXPECT_TRUE(line.ActiveInHierarchy());
    EXPECT_GT(ObjectRef::Find("LineCover1").LocalPosition().x, 3.2f) << "the line was uncovered";
    run.Press("Cross");
    run.Seconds(6);
    EXPECT_FALSE(line.ActiveSelf());
    EXPECT_GT(floor.Position().x, 7) << "the poured flour stays away";
  }
}

}  // namespace
}  // namespace dk::test
