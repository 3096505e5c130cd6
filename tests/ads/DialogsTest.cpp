// The rate dialog, the pause panel and the exit dialog in a chain's last
// scene (the "Kitchen" fixture, which includes the shipped pause panel).
#include <gtest/gtest.h>

#include "ads/RateUSDailouge.hpp"
#include "core/GameTestHost.hpp"
#include "game/Links.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

// Looks the object up on every call, because a test can go through two runs and a handle from the
// first means nothing in the second.
bool CallOutShown() {
  return ObjectRef::Find("CallOut").ActiveSelf();
}

TEST(RateDialog, OpensOnEveryEvenRequestCountedAcrossRuns) {
  // Both runs share this settings file. The inner block ends the first run before the second
  // starts, so the count of 1 can reach the second only through the file.
  TempSettings file("rate");
  {
    GameRun run("Kitchen", file.path);
    EXPECT_FALSE(CallOutShown()) << "hidden when created";
    run.Seconds(2.9f);
    EXPECT_EQ(run.host.settings().GetInt("ratecount"), 0);
    // Takes the run from 2.9 to 3.1 seconds, just past the moment LastScene asks. The request
    // raises the count to 1, which is odd, so the dialog stays hidden.
    run.Seconds(0.2f);
    EXPECT_EQ(run.host.settings().GetInt("ratecount"), 1) << "LastScene asks after 3 s";
    EXPECT_FALSE(CallOutShown());
  }
  GameRun run("Kitchen", file.path);  // the second arrival, in a later run
  run.Seconds(3.1f);
  EXPECT_EQ(run.host.settings().GetInt("ratecount"), 2);
  EXPECT_TRUE(CallOutShown());
  EXPECT_EQ(ObjectRef::Find("RateDialog").Get<AudioSource>().timesPlayed(), 1);

  auto* dialog = FindObjectOfType<RateUSDailouge>();
  dialog->RateUs();
  EXPECT_TRUE(CallOutShown()) << "rating leaves the dialog open";
  EXPECT_EQ(run.host.platform().PendingUrl(), game::StoreAppDetailsUrl());
  // Closed by hand so that the next check can tell whether ShowCallOut opens it. Neither RateUs
  // nor CloseCallOut counts as a request, so the next one takes the count from 2 to 3.
  dialog->CloseCallOut();
  EXPECT_FALSE(CallOutShown());
  dialog->ShowCallOut();
  EXPECT_FALSE(CallOutShown()) << "3 is odd";
}

TEST(RateDialog, ALastSceneWithoutADialogLogsAndCarriesOn) {
  GameRun run("Kitchen");
  // Removed before any time passes, so the dialog is already gone when LastScene looks for it. The
  // count then stays 0, as no request reaches a dialog.
  ObjectRef::Find("RateDialog").Destroy();
  run.Seconds(3.1f);
  EXPECT_TRUE(run.Logged("LastScene: the scene has no RateUSDailouge; no rate prompt"));
  EXPECT_EQ(run.host.settings().GetInt("ratecount"), 0);
}

TEST(LastScene, HeldBackKeyGoesOneSceneBack) {
  GameRun run("Kitchen");
  run.Frames(1);
  run.BackKey(true);
  run.Frames(2);
  EXPECT_EQ(run.host.activeScene(), "Scene1");
}

TEST(PausePanel, OpensAndClosesWithItsTextsAndButtons) {
  GameRun run("Kitchen");
  run.Frames(1);
  ObjectRef panel = ObjectRef::Find("P_Bg");
  run.Press("Paused_Menu");
  EXPECT_TRUE(run.Logged("Paused Fun Activate"));
  EXPECT_FALSE(run.ButtonOn("Paused_Menu"));
  EXPECT_TRUE(run.ButtonOn("P_Resume_X"));
  // The buttons swap at once, but the panel's scale waits. At 0.45 seconds it is still zero, and
  // at 1.05 seconds, after the next step, the opening has finished.
  run.Seconds(0.45f);
  EXPECT_EQ(panel.LocalScale(), (Vec3{0, 0, 0})) << "half a second before it opens";
  run.Seconds(0.6f);
  EXPECT_EQ(panel.LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(TimeScale(), 1) << "the scene keeps running";

  run.Press("P_Resume_X");
  EXPECT_TRUE(run.Logged("Resume Fun Activate"));
  EXPECT_TRUE(run.ButtonOn("Paused_Menu"));
  EXPECT_FALSE(run.ButtonOn("P_Resume_X"));
  run.Seconds(1.1f);
  EXPECT_EQ(panel.LocalScale(), (Vec3{0, 0, 0}));
}

TEST(PausePanel, HomeBackAndRestartLeaveAfterOneSecond) {
  struct Case {
    const char* button;
    const char* text;
    const char* scene;
  };
  for (const Case& c : {Case{"P_Home", "Go to the Home Screen (MainMenu)", "MainMenu"},
                        Case{"P_Back", "Go to the Previous Page ", "Scene1"},
                        Case{"P_Restart", "Reload the Current Scene ", "Kitchen"}}) {
    // Each case needs a new run, because its button leaves the scene and adds to the scene
    // history.
    GameRun run("Kitchen");
    run.Frames(1);
    run.Press(c.button);
    EXPECT_TRUE(run.Logged(c.text)) << c.button;
    run.Seconds(0.9f);
    EXPECT_EQ(run.host.sceneHistory().size(), 1u) << c.button;
    run.Seconds(0.2f);
    EXPECT_EQ(run.host.sceneHistory().back(), c.scene) << c.button;
    // The count matters most for restart: its last scene is "Kitchen" both before and after, so
    // only a second history entry proves the reload.
    EXPECT_EQ(run.host.sceneHistory().size(), 2u) << c.button;
  }
}

TEST(PausePanel, SocialButtonsOpenTheirLinksHalfASecondLater) {
  struct Case {
    int arg;
    const char* text;
    const char* key;
  };
  for (const Case& c : {Case{1, "Go To The Facebook Page", game::kLinkSocial1},
                        Case{2, "Go To The G+ Page", game::kLinkSocial2},
                        Case{3, "Go To The More Games Link", game::kLinkPublisher}}) {
    GameRun run("Kitchen");
    run.Frames(1);
    CallHandler(ObjectRef::Find("Paused_Menu"), "Social_Buttons", c.arg);
    EXPECT_TRUE(run.Logged(c.text));
    // Checks both sides of the half second: no gate is pending at 0.4 seconds, and the link waits
    // there at 0.6.
    run.Seconds(0.4f);
    EXPECT_FALSE(run.host.platform().GatePending());
    run.Seconds(0.2f);
    EXPECT_EQ(run.host.platform().PendingUrl(), run.host.settings().GetString(c.key));
  }
  GameRun run("Kitchen");
  run.Frames(1);
  // Counted after the first frame, so lines logged at start-up don't matter. Argument 4 matches no
  // link and must neither raise the gate nor log a line.
  size_t lines = run.host.log().Entries().size();
  CallHandler(ObjectRef::Find("Paused_Menu"), "Social_Buttons", 4);
  run.Seconds(1);
  EXPECT_FALSE(run.host.platform().GatePending());
  EXPECT_EQ(run.host.log().Entries().size(), lines);
}

TEST(ExitDialog, SlidesInOnTheBackKeyAndOutOnYesOrClose) {
  GameRun run("Kitchen");
  ObjectRef::Find("End").Destroy();  // its back key would leave the scene
  run.Frames(1);
  ObjectRef dialog = ObjectRef::Find("ExitDialog");
  run.BackKey(true);
  run.Seconds(0.3f);  // held: the slide restarts each frame and still arrives
  run.BackKey(false);
  run.Seconds(0.6f);
  EXPECT_NEAR(dialog.Position().x, 0, 1e-4);

  CallHandler(dialog, "YesBtn");
  EXPECT_EQ(run.host.platform().PendingUrl(), game::StoreAppDetailsUrl());
  run.Seconds(0.6f);
  EXPECT_NEAR(dialog.Position().x, -10, 1e-4);

  // Puts the dialog back on screen by hand. It already rests at -10 after YesBtn, so without this
  // the XBtn check would pass even if nothing moved.
  dialog.SetPosition({0, 0, 0});
  CallHandler(dialog, "XBtn");
  run.Seconds(0.6f);
  EXPECT_NEAR(dialog.Position().x, -10, 1e-4);
  EXPECT_FALSE(run.host.platform().QuitRequested());
  // Checked with no time step in between, so NoBtn has to request the quit at once. The check
  // before it shows that neither YesBtn nor XBtn did.
  CallHandler(dialog, "NoBtn");
  EXPECT_TRUE(run.host.platform().QuitRequested());
}

}  // namespace
}  // namespace dk::test
