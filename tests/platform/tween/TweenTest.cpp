// The tween service's timing rules: when tweens start, loop, end and run
// their actions, and what happens when their objects go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Sprites.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// Notes the frame in which a routine's Wait ends, so that a tween's end can be compared with it
// frame for frame.
class TweenTimer : public Behaviour {
 public:
  int64_t waitEnded = 0;
  Routine Run(float s) {
    co_await Wait(s);
    waitEnded = FrameCount();
  }
};
DK_REGISTER_CLASS(TweenTimer) {}

// Lives in the unnamed namespace, so its name can be shared with a fixture in another test file.
struct Kitchen : TestHost {
  Kitchen() : TestHost("Kitchen", "tween") {}
  ObjectRef oven = ObjectRef::Find("Oven");
};

TEST(Tween, MoveAtHalfTimeFollowsItsEase) {
  // The x values are half-time positions on the way to 2: half of it for Linear, three quarters
  // for the default ease and a quarter for InQuad. The target y is twice the target x, so y must
  // be twice as far throughout.
  struct Case {
    Ease ease;
    float x;
  } cases[] = {{Ease::Linear, 1.0f}, {kDefaultEase, 1.5f}, {Ease::InQuad, 0.5f}};
  for (const Case& c : cases) {
    Kitchen k;
    Tween::Move(k.oven, {2, 4, 0}, 1).SetEase(c.ease);
    k.Frames(30);
    EXPECT_NEAR(k.oven.Position().x, c.x, 1e-4) << "ease #" << int(c.ease);
    EXPECT_NEAR(k.oven.Position().y, 2 * c.x, 1e-4);
    k.Frames(30);
    EXPECT_EQ(k.oven.Position(), Vec3(2, 4, 0)) << "lands exactly on the end value";
  }
}

// Pins the default that the 1.5 in the test above relies on.
TEST(Tween, DefaultEaseIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
  Kitchen k;
  std::vector<std::string> events;
  // The delay is 30 frames. The object is moved to 1 in the middle of it, so the tween runs from 1
  // to 3 and is at 2 after another 30. Had the start been read at the call, it would be at 1.5.
  TweenHandle h = Tween::MoveX(k.oven, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    events.push_back("start x=" + std::to_string(int(k.oven.Position().x)));
  });
  k.Frames(15);
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_TRUE(h.IsActive());
  k.oven.SetPosition({1, 0, 0});  // moved during the delay
  k.Frames(15);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_EQ(events, std::vector<std::string>{"start x=1"});
  k.Frames(30);
  EXPECT_NEAR(k.oven.Position().x, 2, 1e-4) << "halfway from the value at its start";
}

TEST(Tween, ZeroDurationAppliesInTheNextUpdate) {
  Kitchen k;
  bool done = false;
  // Since nothing runs at the call itself, settings chained after it, such as OnComplete here, are
  // in place before the tween ends.
  Tween::Scale(k.oven, 3, 0).OnComplete([&] { done = true; });
  EXPECT_EQ(k.oven.LocalScale(), Vec3(1, 1, 1)) << "nothing happens at the call";
  k.Frames(1);
  EXPECT_EQ(k.oven.LocalScale(), Vec3(3, 3, 3));
  EXPECT_TRUE(done);
}

TEST(Tween, LoopsRestartOrGoBackAndForth) {
  // With Yoyo every second loop runs backwards: 1.25 s is a quarter into the way back, so 0.75. An
  // odd count ends at 1 and an even one at 0. With -1 it never ends: after 100 whole loops it is
  // on a forward one, half way at 100.5 s.
  struct Case {
    int loops;
    LoopType type;
    float at;  // seconds
    float x;   // expected x then
    bool done;
  } cases[] = {
      {3, LoopType::Yoyo, 0.5f, 0.5f, false},   {3, LoopType::Yoyo, 1.25f, 0.75f, false},
      {3, LoopType::Yoyo, 2.25f, 0.25f, false}, {3, LoopType::Yoyo, 3.0f, 1.0f, true},
      {2, LoopType::Yoyo, 2.0f, 0.0f, true},    {2, LoopType::Restart, 1.25f, 0.25f, false},
      {2, LoopType::Restart, 2.0f, 1.0f, true}, {-1, LoopType::Yoyo, 100.5f, 0.5f, false},
  };
  for (const Case& c : cases) {
    Kitchen k;
    bool done = false;
    Tween::MoveX(k.oven, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      done = true;
    });
    // Adding a half before the cast rounds to the nearest frame, so 2.25 s gives 135 frames.
    k.Frames(int(c.at * 60 + 0.5f));
    SCOPED_TRACE(::testing::Message()
                 << c.loops << " loops, type " << int(c.type) << ", " << c.at << " s");
    EXPECT_NEAR(k.oven.Position().x, c.x, 1e-3);
    EXPECT_EQ(done, c.done);
  }
}

TEST(Tween, ActionsRunInOrderWithTheValueInPlace) {
  Kitchen k;
  ObjectRef spoon = ObjectRef::Find("Spoon");
  std::vector<std::string> events;
  // The returned action copies the text, because the parameter is gone by the time it runs. The
  // list is held by reference so that all actions fill the same one.
  auto mark = [&](std::string what) { return [&events, what] { events.push_back(what); }; };
  Tween::MoveX(k.oven, 2, 0.5f).OnStart(mark("oven start")).OnComplete([&] {
    events.push_back("oven done x=" + std::to_string(int(k.oven.Position().x)));
  });
  Tween::MoveY(spoon, 0, 0.5f).OnStart(mark("spoon start")).OnComplete(mark("spoon done"));
  Tween::Delay(0.25f, mark("delay"));
  k.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"oven start", "spoon start"}));
  // The delay ends at frame 15, and both moves end together at frame 30. The number in the oven's
  // text shows that the end value was already written when its completion ran.
  k.Frames(29);
  EXPECT_EQ(events, (std::vector<std::string>{"oven start", "spoon start", "delay", "oven done x=2",
                                              "spoon done"}))
      << "same-frame completions run in the order the tweens were made";
}

TEST(Tween, DestroyedTargetKillsSilently) {
  Kitchen k;
  ObjectRef spoon = ObjectRef::Find("Spoon");
  int actions = 0;
  // Covers three states: a running tween, one still in its delay, and a value tween tied to the
  // spoon only by its last argument. None of their actions may run once the objects are gone.
  Tween::Move(k.oven, {5, 0, 0}, 1).OnComplete([&] { ++actions; });
  Tween::Scale(spoon, 2, 1).SetDelay(0.5f).OnStart([&] { ++actions; });
  float value = 0;
  Tween::Float(
      0, 1, 1, [&](float v) { value = v; }, spoon)
      .OnComplete([&] { ++actions; });
  k.Frames(10);
  EXPECT_EQ(Tween::ActiveCount(), 3);
  k.oven.Destroy();
  spoon.Destroy();
  k.Frames(1);  // destroys take effect at the end of this frame
  float frozen = value;
  k.Frames(60);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(value, frozen) << "a tween owned by a gone object writes nothing more";
}

TEST(Tween, TweenMadeDuringTheUpdateStartsAdvancingInTheNext) {
  Kitchen k;
  // Starts at -1 so that a tween not yet advanced can be told from one that has written its start
  // value of 0.
  float chained = -1;
  Tween::Delay(0.1f,
               [&] { Tween::Float(0, 1, 1, [&](float v) { chained = v; }).SetEase(Ease::Linear); });
  // 0.1 s is 6 frames, so the action runs in the last of them. The tween it makes takes its first
  // step, 1/60, in the seventh.
  k.Frames(6);
  EXPECT_EQ(chained, -1) << "made by an action: not advanced in the update that made it";
  k.Frames(1);
  EXPECT_NEAR(chained, 1.0f / 60, 1e-5);
  // One made between updates (as a script's each-frame hook does) advances in the next one.
  float direct = -1;
  Tween::Float(0, 1, 1, [&](float v) { direct = v; }).SetEase(Ease::Linear);
  k.Frames(1);
  EXPECT_NEAR(direct, 1.0f / 60, 1e-5);
}

TEST(Tween, ActionsMayStartKillAndDestroyFreely) {
  Kitchen k;
  ObjectRef spoon = ObjectRef::Find("Spoon");
  int started = 0, victims = 0;
  // Given its full size up front, because the tweens keep pointers into it and a growing vector
  // would move its elements.
  std::vector<float> sinks(4000);
  // Each completion starts many tweens (growing the pool mid-update), kills a
  // later tween due the same frame and destroys an object.
  TweenHandle victim;
  for (int i = 0; i < 40; ++i)
    Tween::Delay(0.5f, [&, i] {
      for (int j = 0; j < 100; ++j) {
        // Each action owns a block of 100 slots, so the 40 actions fill 0 to 3999 without sharing
        // one.
        Tween::Float(0, 1, 0.2f, &sinks[size_t(i * 100 + j)]);
        ++started;
      }
      // The handle is captured by reference and gets its value only after this loop, before any
      // action runs. The first action kills the tween; the other 39 call Kill on a dead handle,
      // which does nothing.
      victim.Kill();
      if (i == 0) spoon.Destroy();
    });
  // Made last on purpose: completions due in the same frame run in the order of making, so the
  // actions that kill it come first.
  victim = Tween::Delay(0.5f, [&] { ++victims; });
  k.Frames(30);
  EXPECT_EQ(started, 4000);
  EXPECT_EQ(victims, 0) << "killed by an earlier action in the same update";
  EXPECT_FALSE(spoon.IsValid());
  EXPECT_EQ(Tween::ActiveCount(), 4000);
  // The 0.2 s tweens take 12 frames, starting with the update after the one that made them; one
  // frame is to spare.
  k.Frames(13);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(sinks[3999], 1.0f);
}

TEST(Tween, KillStopsOrCompletesTheTweensOfAnObject) {
  Kitchen k;
  int done = 0;
  Tween::MoveX(k.oven, 4, 1).OnComplete([&] { ++done; });
  Tween::Scale(k.oven, 2, 1).SetDelay(3).OnComplete([&] { ++done; });
  TweenHandle other = Tween::Fade(k.oven, 0, 1);
  k.Frames(10);
  // Passing true takes the move and the waiting scale to their ends and runs their completion
  // actions. The fade has no action, so three tweens are counted but done is only 2.
  EXPECT_EQ(Tween::Kill(k.oven, true), 3);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(k.oven.Position().x, 4);
  EXPECT_EQ(k.oven.LocalScale(), Vec3(2, 2, 2)) << "a waiting tween completes to its end too";
  EXPECT_FALSE(other.IsActive());
  Tween::MoveX(k.oven, 0, 1).OnComplete([&] { ++done; });
  // Without the flag the tween just stops: no action runs and x keeps the 4 it had, even though
  // the end value was 0.
  EXPECT_EQ(Tween::Kill(k.oven), 1);
  k.Frames(70);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(k.oven.Position().x, 4);
}

TEST(Tween, StaleHandlesAreHarmless) {
  Kitchen k;
  TweenHandle h = Tween::MoveX(k.oven, 1, 0.1f);
  k.Frames(10);
  EXPECT_FALSE(h.IsActive());
  TweenHandle fresh = Tween::MoveY(k.oven, 1, 1);  // may reuse the slot
  // If the old handle could reach a tween that took over its slot, the new one would become
  // endless and then be killed. Every call in the chain must be ignored, including the OnComplete
  // that would fail the test.
  h.SetEase(Ease::InBack).SetLoops(-1).OnComplete([] { FAIL(); }).Kill();
  EXPECT_TRUE(fresh.IsActive());
  TweenHandle none;
  none.SetDelay(1).Kill(true);
  EXPECT_FALSE(none.IsActive());
  // A missing object gives an inactive handle and a log entry, so callers can chain settings on
  // the result without checking it.
  EXPECT_FALSE(Tween::Move(ObjectRef::Find("NoSuchThing"), {1, 1, 1}, 1).IsActive());
  EXPECT_TRUE(k.host.log().ContainsSubstring("missing object \"NoSuchThing\""));
}

TEST(Tween, RunsOnScaledTimeAndEndsWithAWaitOfTheSameLength) {
  Kitchen k;
  auto& timer = k.oven.AddComponent<TweenTimer>();
  int64_t tweenEnded = 0;
  Tween::Delay(9, [&] { tweenEnded = FrameCount(); });
  timer.StartRoutine(timer.Run(9));
  // At half speed 9 s need 1080 frames. After 1020 only 8.5 s have passed; by 1140 both have
  // ended, and they must end in the very same frame, so tween and Wait have to add up time alike.
  k.host.time().timeScale = 0.5f;
  k.Frames(60 * 17);
  EXPECT_EQ(tweenEnded, 0) << "scaled time: 9 s take 18 s of frames at half speed";
  k.Frames(60 * 2);
  EXPECT_NE(tweenEnded, 0);
  EXPECT_EQ(tweenEnded, timer.waitEnded);
}

TEST(Tween, PauseHoldsValueAndClock) {
  Kitchen k;
  TweenHandle h = Tween::MoveX(k.oven, 1, 1).SetEase(Ease::Linear);
  k.Frames(30);
  h.Pause();
  EXPECT_TRUE(h.IsPaused());
  EXPECT_FALSE(h.IsPlaying());
  k.Frames(120);
  EXPECT_NEAR(k.oven.Position().x, 0.5f, 1e-4);
  h.Play();
  // 30 frames before the pause and 15 after it make 45 of 60, so x is 0.75. The 120 frames in
  // between leave no trace.
  k.Frames(15);
  EXPECT_NEAR(k.oven.Position().x, 0.75f, 1e-4);
}

TEST(Tween, RelativeEndValuesAddToTheStart) {
  Kitchen k;
  ObjectRef spoon = ObjectRef::Find("Spoon");  // at (1, 2, 3)
  // The amounts are added axis by axis to the start: (1, 2, 3) and (1, -1, 0) give (2, 1, 3). A
  // negative amount works for the fade as well, taking alpha from 1 to 0.75.
  Tween::Move(spoon, {1, -1, 0}, 0.5f).SetRelative();
  Tween::Fade(k.oven, -0.25f, 0.5f).SetRelative();
  k.Frames(30);
  EXPECT_EQ(spoon.Position(), Vec3(2, 1, 3));
  EXPECT_FLOAT_EQ(k.oven.Get<SpriteRenderer>().color.a, 0.75f);
}

}  // namespace
}  // namespace dk::test
