// The cookie dough and mixing scenes as shipped: the flour and dough handlers
// take the cookie path, the cutter's one press leads on, and the cookie line
// works even when the child arrives with the flag of another line.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "feedback/StopAni.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// A run that enters `scene` with cookiesmould false, as from another line.
struct Arrive {
  explicit Arrive(const char* scene) : run("", {}, "shipped") {
    GameManager::Instance().cookiesmould = false;
    run.host.LoadSceneNow(scene);
    run.Frames(1);
  }
  GameRun run;
};

float Alpha(const char* name) {
  return ObjectRef::Find(name).Get<SpriteRenderer>().color.a;
}

TEST(CookieDough, FlourSpreadsThenTheDoughAndThePinComeIn) {
  Arrive a("Cookies2");
  EXPECT_TRUE(GameManager::Instance().cookiesmould) << "the dough scene marks the cookie line";
  EXPECT_EQ(Alpha("flour-on-table"), 0);
  a.run.Seconds(0.5f);
  EXPECT_GT(Alpha("flour-on-table"), 0) << "FloorEnable fades the cookie table's flour";
  a.run.Seconds(3.3f);
  EXPECT_NEAR(Alpha("flour-on-table"), 1, 1e-4f);
  EXPECT_FALSE(ObjectRef::Find("Floor").IsValid()) << "KillFloor used the heap up";
  EXPECT_TRUE(ObjectRef::Find("Dough").ActiveSelf());
  a.run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("rolling-pil").Position().x, 0, 1e-4f);
}

TEST(CookieDough, RolledDoughSwapsPortionsAndTheCutterLeadsOn) {
  Arrive a("Cookies2");
  a.run.Seconds(4);
  ObjectRef::Find("Dough").GetComponent<StopAni>()->StopDoughCookies();
  a.run.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("rolling-pil").IsValid());
  EXPECT_FALSE(ObjectRef::Find("LoadingBar").IsValid());
  EXPECT_FALSE(ObjectRef::Find("Dough").ActiveSelf());
  EXPECT_TRUE(ObjectRef::Find("DoughSheet").ActiveSelf());
  ASSERT_TRUE(ObjectRef::Find("CutterGroup").ActiveSelf());

  a.run.Press("Cutter");
  EXPECT_TRUE(ObjectRef::Find("CutCookie").Get<SpriteRenderer>().enabled);
  EXPECT_FALSE(a.run.ButtonOn("Cutter")) << "one press";
  a.run.Seconds(2.1f);
  EXPECT_GT(ObjectRef::Find("Cutter").Position().x, 5.9f);
  EXPECT_FALSE(ObjectRef::Find("DoughSheet").Get<SpriteRenderer>().enabled);
  a.run.Seconds(2.1f);
  EXPECT_NEAR(ObjectRef::Find("Next").Position().x, 2.2f, 1e-3f);
  a.run.Press("Next");
  EXPECT_TRUE(a.run.UntilScene("Cookies3", 2));
  EXPECT_FALSE(a.run.MissingObjectLogged());
}

TEST(CookieDough, TheMixerSwitchesOnCookieMixingWhateverLineCameBefore) {
  Arrive a("Cookies1");
  a.run.Press("Choice1");
  a.run.Seconds(1.2f);
  ObjectRef mixer = ObjectRef::Find("Mixer-1");
  ASSERT_TRUE(mixer.ActiveInHierarchy());
  Vec3 at = mixer.Position();
  a.run.host.input().SetPointer(true, Camera::Main()->WorldToScreen(at));
  a.run.Frames(1);
  a.run.host.input().SetPointer(true, Camera::Main()->WorldToScreen(Vec3{0, 0, at.z}));
  a.run.Frames(2);
  EXPECT_TRUE(ObjectRef::Find("MixingAni").Get<Animator>().GetBool("Mixing"));
  EXPECT_FALSE(ObjectRef::Find("MixingAni").Get<Animator>().GetBool("unicornmixing"));
  // Held over the bowl, the cookie clip runs to its end: one dough ball, and
  // the next button leads on to the dough scene.
  EXPECT_TRUE(a.run.Until([] { return ObjectRef::Find("NextBtn").Position().x < 2.1f; }, 8));
  a.run.host.input().SetPointer(false, Camera::Main()->WorldToScreen(Vec3{0, 0, at.z}));
  a.run.Frames(1);
  EXPECT_EQ(ObjectRef::Find("MixingAni").Get<SpriteRenderer>().sprite, "cookies/dough_bowl");
  EXPECT_FALSE(ObjectRef::Find("Mixer-1").IsValid()) << "both mixers leave with the mixing end";
  a.run.Press("NextBtn");
  EXPECT_TRUE(a.run.UntilScene("Cookies2", 2));
  EXPECT_FALSE(a.run.MissingObjectLogged());
}

}  // namespace
}  // namespace dk::test
