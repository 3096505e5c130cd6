/*
 * Runs coroutine routines on scripts and checks in which frame each part of them continues. A
 * routine runs at once up to its first wait, and the host resumes it from later frames; one that
 * awaits another goes on only when that one is done. The scripts here note frame numbers or short
 * texts as they pass each point, and the tests compare those notes after a chosen number of
 * frames.
 */
#include <gtest/gtest.h>

#include "support/ProbeScript.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

class Waiter : public Behaviour {
 public:
  // Frame numbers in the order the points were passed; the inner routine stores them negated, so
  // its mark can be told from the parent's in the same frame.
  std::vector<int64_t> marks;
  Routine Steps() {
    marks.push_back(FrameCount());
    co_await Wait(0.5f);
    marks.push_back(FrameCount());
    co_await NextFrame();
    marks.push_back(FrameCount());
    co_await Inner();
    marks.push_back(FrameCount());
  }
  Routine Inner() {
    co_await Wait(0.1f);
    marks.push_back(-FrameCount());
  }
};
DK_REGISTER_CLASS(Waiter) {}

TEST(Routine, ResumesAtTheRightFrameWithScaledTime) {
  TestHost t("Alpha");
  t.Frames(1);  // frame 1
  auto& w = ObjectRef::Find("Shelf").AddComponent<Waiter>();
  w.StartRoutine(w.Steps());
  ASSERT_EQ(w.marks, std::vector<int64_t>{1}) << "runs at once up to its first wait";
  t.host.time().timeScale = 0.5f;  // 0.5 s of scaled time takes 60 frames at 1/60
  // At half speed a frame brings 1/120 s, so 59 frames give about 0.492 s, just short of the wait;
  // the 60th completes it in frame 61.
  t.Frames(59);
  EXPECT_EQ(w.marks.size(), 1u);
  t.Frames(1);
  EXPECT_EQ(w.marks, (std::vector<int64_t>{1, 61}));
  t.Frames(1);
  EXPECT_EQ(w.marks, (std::vector<int64_t>{1, 61, 62}));
  t.host.time().timeScale = 1;
  // The inner wait begins in frame 62 and 0.1 s is six frames at 1/60, so it ends in frame 68.
  t.Frames(6);  // 0.1 s
  EXPECT_EQ(w.marks, (std::vector<int64_t>{1, 61, 62, -68, 68}))
      << "the parent continues in the frame its child ends";
}

TEST(Routine, EndsWithItsObjectDestroyedOrDeactivated) {
  TestHost t("Alpha");
  ObjectRef shelf = ObjectRef::Find("Shelf"), cup = ObjectRef::Find("Cup");
  auto& a = shelf.AddComponent<Waiter>();
  auto& b = cup.AddComponent<Waiter>();
  a.StartRoutine(a.Steps());
  b.StartRoutine(b.Steps());
  EXPECT_EQ(t.host.routines().Count(), 2u);
  cup.SetActive(false);
  t.Frames(1);
  EXPECT_EQ(t.host.routines().Count(), 1u) << "deactivated: it ends for good";
  cup.SetActive(true);
  // 40 frames are about 0.67 s, longer than the 0.5 s wait, so a routine that had only been paused
  // by the deactivation would have added its second mark by now.
  t.Frames(40);
  EXPECT_EQ(b.marks.size(), 1u);
  shelf.Destroy();
  t.Frames(1);
  EXPECT_EQ(t.host.routines().Count(), 0u);
}

TEST(Routine, HandlerReturningRoutineStartsIt) {
  TestHost t("Alpha");
  auto& w = ObjectRef::Find("Shelf").AddComponent<Waiter>();
  // Adds the handler to the class description that is shared by the whole class, not to this one
  // object, so it stays registered for later tests too.
  ClassBuilder<Waiter>(const_cast<ClassInfo&>(*w.classInfo())).Handler("Steps", &Waiter::Steps);
  ObjectRef::Find("Shelf").SendMessage("Steps");
  EXPECT_EQ(w.marks.size(), 1u);
  EXPECT_EQ(t.host.routines().Count(), 1u);
}

}  // namespace
}  // namespace dk::test

#include "platform/tween/Tween.hpp"

namespace dk::test {
namespace {

class Chain : public Behaviour {
 public:
  std::vector<std::string> log;
  // The tag is taken by value because the coroutine uses it again after the wait; a reference to
  // the caller's temporary string would be dead by then.
  Routine After(std::string tag) {
    log.push_back(tag + " begins");
    co_await Wait(0.25f);
    log.push_back(tag + " ends");
  }
  Routine Outer() {
    log.push_back("outer");
    // Started, not awaited: the new routine runs to its own first wait and then continues
    // independently of this one.
    StartRoutine(After("from routine"));
    co_await NextFrame();
  }
};
DK_REGISTER_CLASS(Chain) {}

TEST(Routine, StartsFromATweenCallbackAndFromAnotherRoutine) {
  TestHost t("Alpha");
  ObjectRef shelf = ObjectRef::Find("Shelf");
  auto& c = shelf.AddComponent<Chain>();
  Tween::MoveX(shelf, 3, 0.5f).OnComplete([&] { c.StartRoutine(c.After("from tween")); });
  c.StartRoutine(c.Outer());
  // One second covers the chain: the routine's text ends at about 0.25 s, the tween completes at
  // about 0.5 s, and the routine its callback starts ends at about 0.75 s.
  t.Frames(60);
  EXPECT_EQ(c.log, (std::vector<std::string>{"outer", "from routine begins", "from routine ends",
                                             "from tween begins", "from tween ends"}));
  EXPECT_NEAR(shelf.Position().x, 3, 1e-5);
}

}  // namespace
}  // namespace dk::test
