// The cookie tray in the oven, as a child plays it on the shipped scene:
// the door opens, the tray goes in and bakes behind the bar, comes out baked,
// and a next button arrives that leads on by build order.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

const std::string& SpriteOf(const char* name) {
  return ObjectRef::Find(name).Get<SpriteRenderer>().sprite;
}

TEST(CookingBaking, TrayBakesAndTheNextButtonLeadsOn) {
  GameRun run("Cookies3", {}, "shipped");
  run.Frames(2);
  ASSERT_FALSE(run.ButtonOn("Tray")) << "the tray waits for the door";

  run.Press("Oven");
  EXPECT_FALSE(run.ButtonOn("Oven"));
  EXPECT_EQ(SpriteOf("OvenDoor"), "cookies/oven_door_open");
  EXPECT_TRUE(ObjectRef::Find("HandTray").ActiveSelf());
  run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("Tray").Position().x, -0.46f, 1e-3f);
  ASSERT_TRUE(run.ButtonOn("Tray"));

  run.Press("Tray");
  run.Seconds(4.2f);  // in, door shut, oven down: baking
  EXPECT_EQ(ObjectRef::Find("Tray").Parent(), ObjectRef::Find("Oven"));
  EXPECT_EQ(SpriteOf("OvenDoor"), "cookies/oven_door");
  EXPECT_TRUE(ObjectRef::Find("bar").ActiveSelf());
  EXPECT_TRUE(ObjectRef::Find("Heat").Get<AudioSource>().isPlaying());
  EXPECT_EQ(SpriteOf("shape-1"), "cookies/tray_cookies_raw");

  run.Seconds(6.1f);  // the bar is full, the door opens
  EXPECT_EQ(SpriteOf("shape-1"), "cookies/tray_cookies_baked");
  EXPECT_FALSE(ObjectRef::Find("bar").ActiveSelf());
  EXPECT_FALSE(ObjectRef::Find("Heat").Get<AudioSource>().isPlaying());
  EXPECT_GT(ObjectRef::Find("Next").Position().x, 4) << "not before the tray is out";

  run.Seconds(2.1f);
  EXPECT_NEAR(ObjectRef::Find("Tray").Position().y, -2.05f, 1e-3f);
  EXPECT_NEAR(ObjectRef::Find("Next").Position().x, 2.2f, 1e-3f);
  run.Press("Next");
  EXPECT_TRUE(run.UntilScene("Cookies4", 2));
  EXPECT_FALSE(run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
