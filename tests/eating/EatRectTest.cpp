// EatRect on the masking scene's shapes: candies stack with a growing order
// that stays below the feedback layer, "Next1" comes in from the 21st count
// on, bites once eating is on, and a scene without its ToppingScript skips.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "eating/EatRect.hpp"
#include "game/GameManager.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

TEST(EatRect, CandiesStackWithinTheLayersAndBringNext1) {
  GameRun run("Stamp", {}, "finish");
  run.Frames(1);
  auto& rect = ObjectRef::Find("Shape").Get<EatRect>();
  GameManager::Instance().Topping = 10;  // where the masking scene starts it
  for (int k = 0; k < 45; ++k) rect.AddMask(0.1f * k, 0);
  ObjectRef a = ObjectRef::Find("ContainerA");
  ASSERT_EQ(a.ChildCount(), 45);
  EXPECT_EQ(a.Child(0).Get<SpriteRenderer>().sortingOrder, 11);
  EXPECT_EQ(a.Child(38).Get<SpriteRenderer>().sortingOrder, EatRect::kStampOrderCeiling);
  EXPECT_EQ(a.Child(44).Get<SpriteRenderer>().sortingOrder, EatRect::kStampOrderCeiling);
  EXPECT_NEAR(rect.xay, 4.4f, 1e-4f);
  run.Seconds(1.2f);
  EXPECT_NEAR(ObjectRef::Find("Next1").Position().x, 2.5f, 1e-3f);

  GameManager::Instance().Eat = true;
  rect.AddMask(1, 1);
  EXPECT_EQ(ObjectRef::Find("ContainerB").ChildCount(), 1);
  EXPECT_EQ(a.ChildCount(), 45);
}

TEST(EatRect, WithoutTheScenesToppingScriptNothingIsStamped) {
  GameRun run("StampNoToppings", {}, "finish");
  run.Frames(1);
  ObjectRef::Find("Shape").Get<EatRect>().AddMask(0, 0);
  EXPECT_EQ(ObjectRef::Find("ContainerA").ChildCount(), 0);
  EXPECT_EQ(GameManager::Instance().Topping, 0);
  EXPECT_TRUE(run.Logged("EatRect: the scene has no ToppingScript; no candy stamped"));
}

}  // namespace
}  // namespace dk::test
