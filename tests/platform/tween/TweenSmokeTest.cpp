/*
 * Runs one move tween through its full second and checks that its completion action ran, it
 * reached its end and no tween is left.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tween.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(TweenSmoke, MoveReachesItsEnd) {
  TestHost t("Kitchen", "tween");
  ObjectRef oven = ObjectRef::Find("Oven");
  bool done = false;
  Tween::Move(oven, {2, 0, 0}, 1).OnComplete([&] { done = true; });
  t.Frames(60);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(oven.Position().x, 2);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace dk::test
