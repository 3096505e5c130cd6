// The one context: the host sets it while it runs, a nested host puts the
// outer one back, a script's call outside any host is a programmer error, and
// a missing component's stand-in belongs to that miss alone.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Sprites.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(Context, TheHostSetsItAndANestedHostPutsTheOuterOneBack) {
  // Starting without a context is part of the check: a host left over from an earlier test in the
  // same process would fail here, before anything below is read.
  EXPECT_EQ(CurrentContext(), nullptr);
  {
    TestHost outer;
    EXPECT_EQ(&Host::Current(), &outer.host);
    {
      // The services looked up inside this block differ from those looked up after it, so the test
      // shows that the context changes as a whole in both directions and not just for one service.
      TestHost inner;
      EXPECT_EQ(&Log::Current(), &inner.host.log());
      EXPECT_EQ(&Settings::Current(), &inner.host.settings());
      EXPECT_EQ(World::Current(), &inner.host.world());
    }
    EXPECT_EQ(&Host::Current(), &outer.host);
    EXPECT_EQ(&Input::Current(), &outer.host.input());
    EXPECT_EQ(RoutineScheduler::Current(), &outer.host.routines());
  }
  // With the outermost host gone the context goes back to null, the value seen at the start.
  EXPECT_EQ(CurrentContext(), nullptr);
  EXPECT_EQ(World::Current(), nullptr);
}

TEST(Context, AMissingComponentIsNamedAndItsStandInIsItsOwn) {
  TestHost t;
  ObjectRef a = t.host.world().Create("PlateA");
  ObjectRef b = t.host.world().Create("PlateB");
  SpriteRenderer& missA = a.Get<SpriteRenderer>();
  missA.sprite = "cherry";
  SpriteRenderer& missB = b.Get<SpriteRenderer>();
  EXPECT_NE(&missA, &missB);
  EXPECT_EQ(missB.sprite, "") << "a write into one miss reaches no other";
  // The same object is asked a second time: "cherry", written through missA, must not come back.
  EXPECT_EQ(a.Get<SpriteRenderer>().sprite, "") << "each miss starts fresh";
  EXPECT_TRUE(t.host.log().ContainsSubstring("missing component SpriteRenderer on \"PlateA\""));
  EXPECT_EQ(a.GetComponent<SpriteRenderer>(), nullptr) << "the stand-in joins no object";
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
TEST(ContextDeathTest, AScriptCallOutsideAHostAsserts) {
  // The threadsafe style runs the test program afresh for a death check instead of carrying on
  // from a bare fork, which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(CurrentContext(), nullptr);
  struct Call {
    const char* what;
    std::function<void()> call;
  } calls[] = {
      {"input", [] { Input::Current(); }},
      {"settings", [] { Settings::Current().GetInt("Con"); }},
      {"log", [] { LogWarn("a line with nobody to read it"); }},
      {"host", [] { Host::Current(); }},
      {"component", [] { ObjectRef().Get<SpriteRenderer>(); }},
  };
  // EXPECT_DEATH makes the call in a child process, so the loop survives one death and goes on to
  // the next entry. The pattern accepts either of two wordings.
  for (const Call& c : calls) EXPECT_DEATH(c.call(), "outside a host|no host is running") << c.what;
}
#endif

}  // namespace
}  // namespace dk::test
