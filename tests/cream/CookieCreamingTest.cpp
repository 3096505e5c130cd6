// The cookie icing scene as shipped: every icing pass ends the drag at once,
// the knife scrapes the red layer step by step and finishes once, and the
// decoration panel's next button waits for all three colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTestHost.hpp"
#include "cream/CookieCreaming.hpp"
#include "cream/KnifeCol.hpp"
#include "game/GameManager.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// Each test builds its own Icing, which loads the shipped Cookies4 scene and lets it settle for
// two frames. The test then drives the scene from outside, by sending handler names to the
// CookieCreaming object, moving the pointer, pressing buttons or placing objects. Results are read
// back from scene objects found by name. Much of what a handler starts plays out over time, so the
// run must be advanced far enough before the outcome is checked.
struct Icing {
  Icing() : run("Cookies4", {}, "shipped") { run.Frames(2); }
  // The input takes screen coordinates, so the world point goes through the main camera first. The
  // one frame lets the scene see the new state; two calls in a row with down true make a drag, the
  // first grabbing and the second moving.
  void Finger(bool down, Vec3 world) {
    run.host.input().SetPointer(down, Camera::Main()->WorldToScreen(world));
    run.Frames(1);
  }
  void Call(const std::string& handler) { ObjectRef::Find("CookieCreaming").SendMessage(handler); }
  ObjectRef Spoon() { return ObjectRef::Find("Parent"); }
  float Alpha(const char* name) { return ObjectRef::Find(name).Get<SpriteRenderer>().color.a; }
  CookieCreaming& Script() {
    return *ObjectRef::Find("CookieCreaming").GetComponent<CookieCreaming>();
  }
  GameRun run;
};

TEST(CookieCreaming, EveryPassSendsTheSpoonBackWhileTheFingerIsDown) {
  // A fresh scene for each pass, so no pass starts from what an earlier one left behind.
  for (const char* pass : {"Done1", "Done2", "Done3", "Done4", "Done5", "Done6"}) {
    Icing s;
    Vec3 rest = s.Spoon().Position();
    // The finger grabs at "Spoon", but the object whose movement is checked is "Parent", so the
    // test compares offsets: 1.5 down from the grab point must move the parent 1.5 down from its
    // rest.
    Vec3 grab = ObjectRef::Find("Spoon").Position();
    s.Finger(true, grab);
    s.Finger(true, grab + Vec3{-0.6f, -1.5f, 0});
    ASSERT_NEAR(s.Spoon().Position().y, rest.y - 1.5f, 1e-3f) << pass << ": the spoon follows";
    s.Call(pass);
    EXPECT_TRUE(GameManager::Instance().checkdrag1) << pass;
    // The finger moves on after the pass. A drag that was still alive would put the parent near
    // rest.y - 1.8 instead of exactly at rest.
    s.Finger(true, grab + Vec3{-0.8f, -1.8f, 0});
    EXPECT_EQ(s.Spoon().Position(), rest)
        << pass << ": back where the drag began, finger still down";
  }
}

TEST(CookieCreaming, PassesHopTheirPieceAndChangeColourAfterTheSecondAndFourth) {
  Icing s;
  struct Step {
    const char* pass;
    const char* piece;
    Vec3 at;
    const char* bowl;  // the bowl's picture a second later
  } steps[] = {
      {"Done1", "Piece0", {-0.84f, -1.1f, 0}, "cookies/bowl_white"},
      {"Done2", "Piece1", {-0.8400002f, -0.71f, 0}, "cookies/bowl_pink"},
      {"Done3", "Piece2", {-0.8400002f, -0.12f, 0}, "cookies/bowl_pink"},
      {"Done4", "Piece3", {-0.805f, 0.94f, 0}, "cookies/bowl_blue"},
  };
  // The steps share one scene and must stay in this order: Done3 expects the pink bowl that Done2
  // brought in.
  for (const Step& st : steps) {
    s.Call(st.pass);
    s.run.Seconds(1.6f);
    EXPECT_NEAR(ObjectRef::Find(st.piece).Position().x, st.at.x, 1e-4f) << st.pass;
    EXPECT_NEAR(ObjectRef::Find(st.piece).Position().y, st.at.y, 1e-4f) << st.pass;
    EXPECT_EQ(ObjectRef::Find("cream-bowl").Get<SpriteRenderer>().sprite, st.bowl) << st.pass;
    EXPECT_TRUE(s.Spoon().Get<BoxCollider2D>().enabled) << st.pass << ": the spoon is ready again";
  }
}

TEST(CookieCreaming, KnifeThinsTheRedLayerPerPhysicsStepAndFinishesOnce) {
  Icing s;
  s.Call("Done5");
  s.run.Seconds(1.2f);
  ObjectRef knife = ObjectRef::Find("knifeCookies");
  EXPECT_NEAR(knife.Position().x, 2.36f, 1e-3f);
  EXPECT_FALSE(s.Spoon().Get<BoxCollider2D>().enabled) << "no icing while the knife works";
  ObjectRef b0 = ObjectRef::Find("B0");
  knife.SetPosition(b0.Position() - Vec3{0.35f, 0, 0.4f});  // the blade over the red cookie
  // The entering step runs on its own and the starting alpha is read after it, so the ten frames
  // below measure scraping alone.
  s.run.Frames(1, 0.02f);                                   // enter
  float start = s.Alpha("B0");
  s.run.Frames(10, 0.02f);  // one physics step a frame
  EXPECT_NEAR(s.Alpha("B0"), start - 10 * KnifeCol::kStep, 1e-4f);
  EXPECT_NEAR(s.Alpha("SignCookie"), 1 - s.Alpha("B0"), 1e-4f) << "the cookie shows through";
  EXPECT_NEAR(s.Alpha("Redin1"), s.Alpha("B0"), 1e-4f);
  EXPECT_TRUE(ObjectRef::Find("KnifePart").Get<AudioSource>().isPlaying());

  s.run.Frames(1, 0.5f);  // many physics steps in one frame: the layer runs out mid-frame
  s.run.Frames(190, 0.02f);
  // The line must be logged once even though further physics steps may follow in the frame where
  // the layer runs out.
  EXPECT_EQ(s.run.LogCount("elseeeeeeeeeeee"), 1);
  EXPECT_FALSE(ObjectRef::Find("knifeCookies").IsValid());
  EXPECT_FALSE(ObjectRef::Find("Red").IsValid());
  EXPECT_FALSE(b0.Get<SpriteRenderer>().enabled);
  EXPECT_TRUE(s.Script().ColliderAll[4].ActiveSelf()) << "the sixth part can be iced";
  EXPECT_TRUE(s.Spoon().Get<BoxCollider2D>().enabled);
  s.run.Seconds(1.6f);
  EXPECT_NEAR(ObjectRef::Find("Spoon").LocalPosition().x, 1.97f, 1e-3f) << "the spoon is back";
  EXPECT_NEAR(ObjectRef::Find("cream-bowl").Position().x, 1.92f, 1e-3f) << "and the bowl";
}

TEST(CookieCreaming, OtherBodiesNeverScrape) {
  Icing s;
  s.Call("Done5");
  s.run.Seconds(1.2f);
  ObjectRef piece = ObjectRef::Find("Piece4");  // no "B0" tag
  // The piece gets a collider so the knife has a body to touch; without one the test could pass
  // with no contact at all.
  piece.AddComponent<BoxCollider2D>();
  ObjectRef::Find("knifeCookies").SetPosition(piece.Position() - Vec3{0.35f, 0, 0.4f});
  s.run.Frames(20, 0.02f);
  EXPECT_EQ(s.Alpha("B0"), 1);
  EXPECT_FALSE(ObjectRef::Find("KnifePart").Get<AudioSource>().isPlaying());
}

TEST(CookieCreaming, NextButtonComesOnlyOnceBlackWhiteAndRedArePicked) {
  struct Case {
    std::vector<std::pair<const char*, int>> picks;
    // The first case makes three presses but covers only two colours, so counting presses would
    // wrongly bring the button. The second lacks black.
    bool comes;
  } cases[] = {
      {{{"Blackmethod0", 0}, {"Blackmethod1", 0}, {"whitemethod0", 0}}, false},
      {{{"Redmethod1", 0}, {"whitemethod1", 0}}, false},
      {{{"Blackmethod1", 0}, {"whitemethod0", 0}, {"Redmethod0", 0}}, true},
  };
  for (const Case& c : cases) {
    Icing s;
    s.Call("Done6");
    s.run.Seconds(1.6f);
    ASSERT_TRUE(ObjectRef::Find("BtnPanel").ActiveInHierarchy());
    std::string what;
    for (auto& [button, _] : c.picks) {
      s.run.Press(button);
      what += std::string(button) + " ";
      s.run.Frames(1);
    }
    s.run.Seconds(1.2f);
    // An x below 3 means the button has slid into view.
    EXPECT_EQ(ObjectRef::Find("btn_NEXT").Position().x < 3, c.comes) << what;
  }
}

TEST(CookieCreaming, EatingBitesTheCookieAndEatAgainMakesItWhole) {
  Icing s;
  s.Call("EatingMethod");
  s.run.Frames(2);
  EXPECT_FALSE(ObjectRef::Find("Canvas").IsValid());
  ASSERT_TRUE(ObjectRef::Find("EatArea").ActiveInHierarchy());
  // Each point is pressed and then released, so the two taps count as two separate bites.
  for (Vec3 p : {Vec3{0, 0.5f, 0}, Vec3{-0.5f, -1, 0}}) {
    s.Finger(true, p);
    s.Finger(false, p);
  }
  ObjectRef bites = ObjectRef::Find("ContainerB");
  ASSERT_EQ(bites.ChildCount(), 2);
  // A bite is a hole (a mask the cookie is drawn outside of) with its rim,
  // not a painted patch; the board under the tower stays whole.
  const SpriteMask* hole = bites.Child(0).GetComponent<SpriteMask>();
  ASSERT_NE(hole, nullptr);
  EXPECT_FALSE(bites.Child(0).GetComponent<SpriteRenderer>());
  // A part is cut by the hole only if it draws outside masks and its sorting order lies within the
  // mask's range, ends included. The lambda reads the first bite's mask, so it must run before
  // "eatagain" clears the bites.
  auto eaten = [&](const char* path) {
    const SpriteRenderer& r = ObjectRef::Find(path).Get<SpriteRenderer>();
    return r.maskInteraction == MaskInteraction::VisibleOutsideMask &&
           r.sortingOrder >= hole->backSortingOrder && r.sortingOrder <= hole->frontSortingOrder;
  };
  for (const char* part : {"Piece0", "Icing0", "Icing3", "B0", "BlackDecoObj"})
    EXPECT_TRUE(eaten(part)) << part;
  EXPECT_FALSE(eaten("cake-base")) << "the board";
  ASSERT_EQ(bites.Child(0).ChildCount(), 1);
  EXPECT_EQ(bites.Child(0).Child(0).Get<SpriteRenderer>().sprite, "cookies/bite_edge");
  s.run.Seconds(11);
  EXPECT_NEAR(ObjectRef::Find("eatagain").Position().x, -2.32f, 1e-3f) << "eat again arrives";
  s.run.Press("eatagain");
  s.run.Frames(1);
  EXPECT_EQ(bites.ChildCount(), 0) << "the cookie is whole again";
  s.run.Press("hoome");
  EXPECT_TRUE(s.run.UntilScene("LoadingScene", 2));
}

TEST(CookieCreaming, PanelsTabsAndShortListsFromContent) {
  Icing s;
  s.Call("Done6");
  s.run.Frames(2);
  s.run.Press("Tab2");
  s.run.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("PanelBlack").ActiveSelf());
  EXPECT_FALSE(ObjectRef::Find("PanelWhite").ActiveSelf());
  EXPECT_TRUE(ObjectRef::Find("PanelRed").ActiveSelf());
  s.run.Press("Redmethod1");
  EXPECT_EQ(ObjectRef::Find("RedChange").Get<SpriteRenderer>().sprite, "cookies/deco_red_cherry");
  EXPECT_TRUE(ObjectRef::Find("RedChange").Get<SpriteRenderer>().enabled);

  // Indices the content lists do not hold are logged once and skipped.
  s.Script().EnablePanels(7);
  // The same bad index again, to prove that the repeat adds no second log line.
  s.Script().EnablePanels(7);
  s.Script().Redmethod(9);
  // Only index 0 is left, so the bowl change in Done2, which asks for index 1, falls outside the
  // list.
  s.Script().ChangeBowls.resize(1);
  s.Call("Done2");
  s.run.Seconds(1.2f);
  EXPECT_EQ(s.run.LogCount("\"CookieCreaming.AllPanels\" has no entry 7; skipped"), 1);
  EXPECT_TRUE(s.run.Logged("\"CookieCreaming.redDeco\" has no entry 9; skipped"));
  EXPECT_TRUE(s.run.Logged("\"CookieCreaming.ChangeBowls\" has no entry 1; skipped"));
  // The cherry picked earlier stays, because the skipped index 9 leaves the picture untouched.
  EXPECT_EQ(ObjectRef::Find("RedChange").Get<SpriteRenderer>().sprite, "cookies/deco_red_cherry");
}

}  // namespace
}  // namespace dk::test
