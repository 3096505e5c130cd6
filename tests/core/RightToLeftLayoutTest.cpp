// In a language written right to left the UI is mirrored where a child
// looks for it (the menu's buttons, the gate's number row, the corner's rows
// and sliders, the end screen's buttons) while the kitchen stays as drawn;
// switching back to a left-to-right language puts everything back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Finger.hpp"
#include "core/GameTestHost.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/services/Comfort.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/RightToLeft.hpp"

namespace dk::test {
namespace {

constexpr float kNear = 1e-4f;

// World x of the objects a child finds by side.
const char* kMirrored[] = {"GrownUpsBtn", "PrivacyBtn", "MoreBtn",     "GateKey1",
                           "GateKey5",    "GateClose",  "CornerClose", "MusicTitle",
                           "MusicSlider", "BannersBtn", "YesBtn",      "NoThanksBtn"};
const char* kInPlace[] = {"PlayBtn", "AlbumBtn", "Background"};

std::map<std::string, float> Xs() {
  std::map<std::string, float> out;
  for (const char* n : kMirrored) out[n] = ObjectRef::Find(n).Position().x;
  for (const char* n : kInPlace) out[n] = ObjectRef::Find(n).Position().x;
  return out;
}

TEST(RightToLeftLayout, TheMenuTheGateAndTheCornerAreMirroredAndComeBack) {
  GameRun run("MainMenu", {}, "shipped");
  run.Frames(2);
  const auto ltr = Xs();
  ASSERT_LT(ltr.at("GrownUpsBtn"), 0) << "the corner's button sits at the left";
  ASSERT_LT(ltr.at("GateKey1"), ltr.at("GateKey5"));
  ASSERT_EQ(ObjectRef::Find("MusicTitle").Get<UIText>().align, "left");

  run.host.SetLanguage("ar");
  run.Frames(1);
  for (const char* n : kMirrored)
    EXPECT_NEAR(ObjectRef::Find(n).Position().x, -ltr.at(n), kNear) << n;
  for (const char* n : kInPlace)
    EXPECT_NEAR(ObjectRef::Find(n).Position().x, ltr.at(n), kNear) << n;
  EXPECT_GT(ObjectRef::Find("GateKey1").Position().x, ObjectRef::Find("GateKey5").Position().x)
      << "the number row reads from the right";
  EXPECT_EQ(ObjectRef::Find("MusicTitle").Get<UIText>().align, "right");
  EXPECT_TRUE(ObjectRef::Find("MusicSlider").FindChild("Fill").Get<UIImage>().fillFromRight);

  // A scene loaded in Arabic is laid out so at once; the gate, which
  // survives loads, is not mirrored twice.
  LoadScene("MainMenu");
  run.Frames(2);
  for (const char* n : kMirrored)
    EXPECT_NEAR(ObjectRef::Find(n).Position().x, -ltr.at(n), kNear) << n << " after a load";

  run.host.SetLanguage("en");
  run.Frames(1);
  for (const auto& [n, x] : ltr) EXPECT_NEAR(ObjectRef::Find(n).Position().x, x, kNear) << n;
  EXPECT_EQ(ObjectRef::Find("MusicTitle").Get<UIText>().align, "left");
  EXPECT_FALSE(ObjectRef::Find("MusicSlider").FindChild("Fill").Get<UIImage>().fillFromRight);
}

TEST(RightToLeftLayout, AMirroredSliderGrowsFromTheRight) {
  GameRun run("MainMenu", {}, "shipped");
  run.host.SetLanguage("ar");
  dk::Settings::Current().SetInt("Con", 1);
  run.Frames(2);
  run.Press("GrownUpsBtn");
  run.host.platform().PassParentalGate();
  run.Frames(2);
  ObjectRef slider = ObjectRef::Find("MusicSlider");
  ObjectRef knob = ObjectRef::Find("MusicSlider").FindChild("Knob");
  ASSERT_TRUE(slider.ActiveInHierarchy());
  const Vec3 at = slider.Position();
  Finger finger{run};
  // A touch near the bar's left end is near full volume, its right end near none.
  finger.Down({at.x - 1.0f, at.y, at.z});
  finger.Up();
  EXPECT_EQ(comfort::VolumePercent(comfort::SoundKind::Music), 90);
  EXPECT_LT(knob.Position().x, at.x);
  finger.Down({at.x + 1.0f, at.y, at.z});
  finger.Up();
  EXPECT_EQ(comfort::VolumePercent(comfort::SoundKind::Music), 10);
  EXPECT_GT(knob.Position().x, at.x);
}

TEST(RightToLeftLayout, TheEndScreenIsMirroredAndTheKitchenIsNot) {
  GameRun run("CosmeticsEnd", {}, "shipped");
  run.Frames(2);
  const float home = ObjectRef::Find("HomeBtn").Position().x;
  const float lipstick = ObjectRef::Find("FinishedLipstick").Position().x;
  ASSERT_LT(home, 0);
  run.host.SetLanguage("ar");
  LoadScene("CosmeticsEnd");
  run.Frames(2);
  EXPECT_NEAR(ObjectRef::Find("HomeBtn").Position().x, -home, kNear) << "home goes to the right";
  run.Seconds(0.5f);
  EXPECT_GT(ObjectRef::Find("HomeBtn").LocalScale().x, 0.5f) << "its pulse is a pulse, not a flip";
  EXPECT_NEAR(ObjectRef::Find("FinishedLipstick").Position().x, lipstick, kNear)
      << "the dessert stays where it was made";
  EXPECT_FALSE(LaidRightToLeft(ObjectRef::Find("FinishedLipstick")));
  // The kitchen's pause button stays by the kitchen's own buttons; its next
  // arrow slides in from the left, pointing left.
  LoadScene("1.Baking");
  run.Frames(2);
  EXPECT_LT(ObjectRef::Find("Paused_Menu").Position().x, 0);
  ObjectRef next = ObjectRef::Find("Next");
  EXPECT_LT(next.Position().x, -4);
  EXPECT_TRUE(next.Get<SpriteRenderer>().flipX);
  Tween::MoveX(next, 2.2f, 0.5f);
  run.Seconds(1);
  EXPECT_NEAR(next.Position().x, -2.2f, kNear) << "a slide to a place goes to its mirror";
}

}  // namespace
}  // namespace dk::test
