// Animator playback: clips posing objects, events calling handlers, bool
// transitions, and controllers that are missing or wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// Records each handler call in order, so a test can compare the whole sequence and catch an event
// that is missing, doubled or out of order.
class AnimProbe : public Behaviour {
 public:
  std::vector<std::string> events;
  // The frame number goes into the entry so that a test can tell which frame the event fired in,
  // not just that it fired.
  void Cracked() { events.push_back("Cracked@" + std::to_string(FrameCount())); }
  void Step(int n) { events.push_back("Step" + std::to_string(n)); }
  // Disables its own animator from inside an event call, while that animator is still working
  // through the frame.
  void StopHere() {
    events.push_back("StopHere");
    gameObject().Get<Animator>().enabled = false;
  }
};
DK_REGISTER_CLASS(AnimProbe) {
  // Events reach these methods by name, so the strings must match the handler names that the clips
  // use.
  c.Handler("Cracked", &AnimProbe::Cracked)
      .Handler("Step", &AnimProbe::Step)
      .Handler("StopHere", &AnimProbe::StopHere);
}

struct Anims : TestHost {
  Anims() : TestHost("Anims", "tween") {}
};

TEST(Animator, ClipPosesObjectsAndRaisesEventsWhileEnabled) {
  Anims t;
  ObjectRef egg = ObjectRef::Find("Egg"), shell = ObjectRef::Find("Shell");
  auto& anim = egg.Get<Animator>();
  auto& probe = egg.Get<AnimProbe>();
  // Half a second passes before the animator is enabled; the unchanged position shows that its
  // clock has not started.
  t.Frames(30);
  EXPECT_EQ(egg.Position(), Vec3(0, 0, 0)) << "disabled in content: it waits";
  anim.enabled = true;  // as a pour step does: the crack plays
  // 15 frames at 60 a second are 0.25 s. The egg ends at (2, 1, 0) after 60 frames, so a quarter
  // of the way is x 0.5 and y 0.25.
  t.Frames(15);
  EXPECT_NEAR(egg.Position().x, 0.5f, 1e-4);
  EXPECT_NEAR(egg.Position().y, 0.25f, 1e-4);
  EXPECT_EQ(egg.Get<SpriteRenderer>().sprite, "kitchen/egg");
  EXPECT_NEAR(shell.Get<SpriteRenderer>().color.a, 0.75f, 1e-4);
  // 31 frames have now played, about 0.517 s. The sprite has changed outright by then, where
  // position and alpha were blended between keys.
  t.Frames(16);
  EXPECT_EQ(egg.Get<SpriteRenderer>().sprite, "kitchen/egg-cracked") << "sprites step";
  EXPECT_EQ(probe.events, std::vector<std::string>{"Step1"});
  t.Frames(15);
  EXPECT_FALSE(shell.ActiveSelf());
  anim.enabled = false;
  t.Frames(30);
  // 15 + 16 + 15 = 46 frames were played; the 30 disabled ones add nothing.
  EXPECT_NEAR(anim.stateTime(), 46.0f / 60, 1e-4) << "disabled, it holds where it is";
  anim.enabled = true;
  // Playback resumes from 46 rather than from the start, so 14 more frames make the 60 that finish
  // the clip.
  t.Frames(14);
  EXPECT_EQ(egg.Position(), Vec3(2, 1, 0));
  EXPECT_TRUE(anim.HasFinished());
  // Stops the test here if the second event is absent, because the next check indexes it.
  ASSERT_EQ(probe.events.size(), 2u);
  EXPECT_EQ(probe.events[1], "Cracked@" + std::to_string(FrameCount()))
      << "the end event fires in the frame the clip ends";
  EXPECT_EQ(anim.state(), "Crack");
  t.Frames(1);
  EXPECT_EQ(anim.state(), "Rest") << "the at-end transition follows in the next step";
  t.Frames(15);
  // The frame that made the transition already advanced Rest, so 1 + 15 = 16 frames count: 90 *
  // 0.2667 / 0.5 = 48 degrees.
  EXPECT_NEAR(egg.LocalEulerAngles().z, 90 * (16.0f / 60) / 0.5f, 1e-3);
  t.Frames(60);
  EXPECT_EQ(probe.events.size(), 2u) << "a clip's events fire once per play";
}

TEST(Animator, BoolParametersSwitchStates) {
  Anims t;
  ObjectRef mixer = ObjectRef::Find("Mixer"), whisk = ObjectRef::Find("Whisk");
  auto& anim = mixer.Get<Animator>();
  auto& probe = mixer.Get<AnimProbe>();
  t.Frames(5);
  EXPECT_EQ(anim.state(), "Idle");
  EXPECT_TRUE(anim.GetBool("Ready")) << "defaults from the controller";
  EXPECT_EQ(whisk.Get<ToolkitSprite>().color, (Color{1, 1, 1, 1}));
  // Setting the parameter is followed by a step, and that one step both changes the state and
  // fires the event at time 0.
  anim.SetBool("Mixing", true);
  t.Frames(1);
  EXPECT_EQ(anim.state(), "Mix");
  EXPECT_EQ(probe.events, std::vector<std::string>{"Step7"}) << "an event at 0 fires on entry";
  t.Frames(7);  // the state runs at speed 2: 8 frames are a quarter turn's time of 0.25
  // The entry frame counts, so 8 frames at speed 2 give 16/60 = 0.2667 s of clip time, and 96
  // degrees is that share of a full turn.
  EXPECT_NEAR(whisk.LocalEulerAngles().z, 96, 1e-2);
  EXPECT_NEAR(whisk.Get<ToolkitSprite>().color.r, 1 - 16.0f / 60, 1e-4);
  // 8 + 22 = 30 frames at speed 2 make one full second, which brings the loop back to its event at
  // 0.
  t.Frames(22);
  EXPECT_EQ(probe.events.size(), 2u) << "a looping clip raises its events each time round";
  // The animator's speed multiplies the state's: 0.5 * 2 = 1. A round now takes 60 frames, so the
  // first 30 raise nothing and the next 30 raise the third event.
  anim.speed = 0.5f;
  t.Frames(30);
  EXPECT_EQ(probe.events.size(), 2u);
  t.Frames(30);
  EXPECT_EQ(probe.events.size(), 3u);
  anim.SetBool("Mixing", false);
  t.Frames(1);
  EXPECT_EQ(anim.state(), "Idle");
  anim.Play("Mix");
  t.Frames(1);
  EXPECT_EQ(anim.state(), "Idle") << "the parameter still says idle";
}

TEST(Animator, HandlerThatStopsTheAnimatorEndsTheFramesEvents) {
  Anims t;
  auto& probe = ObjectRef::Find("Stopper").Get<AnimProbe>();
  t.Frames(60);
  // The whole list is compared, so an event delivered after StopHere, in that frame or a later
  // one, fails the test.
  EXPECT_EQ(probe.events, std::vector<std::string>{"StopHere"});
}

TEST(Animator, MissingOrBadControllersWarnOnceAndStayIdle) {
  Anims t;
  t.Frames(10);
  auto& log = t.host.log();
  EXPECT_EQ(log.Count("animation controller: anim/Nope.json: cannot open file; the animator "
                      "stays idle"),
            1)
      << "two animators share one warning";
  EXPECT_TRUE(log.ContainsSubstring("anim/Bad.json: states[0].clip: no clip \"nope\""));
  auto& lost = ObjectRef::Find("Lost").Get<Animator>();
  // An idle animator has to accept these calls without starting its clock.
  lost.SetBool("Mixing", true);
  lost.Play("Anything");
  t.Frames(10);
  EXPECT_EQ(lost.stateTime(), 0);
  auto& mixer = ObjectRef::Find("Mixer").Get<Animator>();
  mixer.Play("Nowhere");
  t.Frames(2);
  EXPECT_TRUE(log.ContainsSubstring("animator on \"Mixer\": no state \"Nowhere\""));
}

TEST(AnimController, RejectsMalformedFilesWithTheFaultNamed) {
  // Each case pairs a file's text with a fragment of the message it must cause. Paths such as
  // clips[0].tracks[0] count from 0.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {R"({"version": 2, "states": [], "clips": []})", "expected \"version\": 1"},
      {R"({"version": 1, "clips": []})", "missing \"states\""},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "length": 0}]})",
       "clips[0].length: must be above 0"},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}],
           "clips": [{"name": "c", "length": 1, "tracks": [{"property": "wiggle", "keys": [[0, 1]]}]}]})",
       "clips[0].tracks[0].property: unknown property \"wiggle\""},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}],
           "clips": [{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}]}]})",
       "keys must go forward in time"},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}],
           "clips": [{"name": "c", "length": 1, "events": [{"time": 2, "handler": "H"}]}]})",
       "clips[0].events[0].time: outside the clip"},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "length": 1}],
           "transitions": [{"from": "A", "to": "B", "when": "x"}]})",
       "transitions[0].to: no state \"B\""},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "length": 1}],
           "transitions": [{"from": "*", "to": "A"}]})",
       "transitions[0]: needs \"when\" or \"atEnd\""},
      {R"({"version": 1, "states": [{"name": "A", "clip": "c", "blend": 1}], "clips": [{"name": "c", "length": 1}]})",
       "states[0]: unknown key \"blend\""},
  };
  for (auto& [text, fault] : cases) {
    try {
      anim::ParseController(text, "anim/T.json");
      // Reached only if the parser did not throw. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
      // rfind with start 0 can match only at the beginning, so this requires the message to open
      // with the file's name.
      EXPECT_EQ(std::string(e.what()).rfind("anim/T.json: ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace dk::test
