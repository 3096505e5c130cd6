/*
 * Checks the order of events inside a frame by running a host a known number of frames and reading
 * what its scripts recorded. Creation happens at once, start waits for the next frame and comes
 * before the first update, scene changes wait for the frame to run, and fixed steps follow scaled
 * time. The probe scripts write to one trace shared by the tests, so a test clears it before the
 * part it wants to check.
 */
#include <gtest/gtest.h>

#include "platform/object/ClassInfo.hpp"
#include "support/ProbeScript.hpp"
#include "support/TestHost.hpp"

namespace dk::test {

// Counts its fixed steps and frames.
class StepCounter : public Behaviour {
 public:
  int steps = 0, frames = 0;
  void FixedUpdate() override { ++steps; }
  void Update() override { ++frames; }
};
DK_REGISTER_CLASS(StepCounter) {}

namespace {

TEST(Frame, CreatedThenStartBeforeFirstUpdateInFileOrder) {
  // Cleared before the host is built, since loading the scene already writes the "awake" lines.
  Trace().clear();
  TestHost t("Alpha");
  EXPECT_EQ(Trace(), (std::vector<std::string>{"awake keeper", "awake bowl"}));
  t.Frames(1);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"awake keeper", "awake bowl", "start keeper",
                                               "start bowl", "update keeper", "update bowl"}));
}

TEST(Frame, ScriptAddedDuringFrameStartsNextFrame) {
  TestHost t("Alpha");
  t.Frames(1);
  Trace().clear();
  // The label is still empty when the script awakens, hence the trace entry "awake " with nothing
  // after it.
  auto& p = ObjectRef::Find("Shelf").AddComponent<ProbeScript>();
  p.label = "late";
  EXPECT_EQ(Trace(), (std::vector<std::string>{"awake "})) << "created at once, label set after";
  t.Frames(1);
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "start late"), Trace().end());
}

TEST(Frame, SceneLoadHappensAfterTheFrameAndSurvivorsSurvive) {
  TestHost t("Alpha");
  t.Frames(1);
  ObjectRef keeper = ObjectRef::Find("Keeper"), bowl = ObjectRef::Find("Bowl");
  LoadScene("Beta");
  EXPECT_EQ(t.host.activeScene(), "Alpha");
  EXPECT_TRUE(bowl.IsValid()) << "nothing changes before the next frame";
  Trace().clear();
  t.Frames(1);
  EXPECT_EQ(t.host.activeScene(), "Beta");
  EXPECT_EQ(t.host.activeBuildIndex(), 1);
  EXPECT_FALSE(bowl.IsValid());
  EXPECT_TRUE(keeper.IsValid());
  EXPECT_TRUE(ObjectRef::Find("BetaThing").IsValid());
  // The first entry after the clear is the new scene's awakening, so no traced update of the old
  // scene came before it.
  EXPECT_EQ(Trace().front(), "awake beta");
}

TEST(Frame, LoadOutsideBuildOrderLogsAndStays) {
  TestHost t("Alpha");
  // One request by name and one by index, both outside the build order; neither may change the
  // active scene.
  LoadScene("Gamma");
  LoadScene(7);
  t.Frames(1);
  EXPECT_EQ(t.host.activeScene(), "Alpha");
  EXPECT_TRUE(t.host.log().Contains("cannot load scene \"Gamma\": it is not in the build order"));
}

TEST(Frame, FixedStepsFollowScaledTimeWithCatchUpCap) {
  TestHost t("Alpha");
  int steps = 0;
  t.host.AddSystem(Phase::Physics, [&](float dt) {
    EXPECT_FLOAT_EQ(dt, 0.02f);
    ++steps;
  });
  t.Frames(60, 1.0f / 60);  // one second: 50 steps
  EXPECT_EQ(steps, 50);
  steps = 0;
  // At half speed one real second is 0.5 s of game time, and 0.5 / 0.02 gives 25 steps.
  t.host.time().timeScale = 0.5f;
  t.Frames(60, 1.0f / 60);
  EXPECT_EQ(steps, 25);
  steps = 0;
  t.host.time().timeScale = 1;
  t.Frames(1, 1.0f);  // a one-second hitch runs at most the cap
  EXPECT_EQ(steps, t.host.time().maxFixedSteps);
}

TEST(Frame, FixedUpdateRunsOncePerPhysicsStepOnceStartedAndWhileEnabled) {
  TestHost t("Alpha");
  auto& c = ObjectRef::Find("Shelf").AddComponent<StepCounter>();
  // 0.05 s holds two steps of 0.02 and leaves 0.01 over. The next second makes 1.01 s, still 50
  // whole steps, so the remainder does not change the count below.
  t.Frames(1, 0.05f);  // starts before this frame's physics, then two steps
  EXPECT_EQ(c.steps, 2);
  c.steps = 0;
  t.Frames(60, 1.0f / 60);
  EXPECT_EQ(c.steps, 50) << "per step, not per frame";
  // One frame from the first call and 60 from the second.
  EXPECT_EQ(c.frames, 61);
  c.enabled = false;
  // These ten frames would bring ten more steps if the disabled script still ran.
  t.Frames(10, 0.02f);
  EXPECT_EQ(c.steps, 50);
}

}  // namespace
}  // namespace dk::test
