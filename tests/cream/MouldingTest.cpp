// The six-piece moulding scene: the rolled dough hands over to the sheet,
// six presses stamp six pieces and open the colour panel (also on a second
// visit), and holding the bag fills a piece one step per physics step,
// counting each piece once, whichever tip filled it; the sixth ends the step.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "cream/Moulding.hpp"
#include "cream/PipeFill.hpp"
#include "feedback/StopAni.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::test {
namespace {

bool RendererOn(ObjectRef o) {
  return o.Get<SpriteRenderer>().enabled;
}

ObjectRef Spot(int i) {
  return ObjectRef::Find("Dough1").Child(i);
}

// The rolling bar's last frame raises StopDough on its StopAni.
void FinishRolling() {
  ObjectRef bar = ObjectRef::Find("LoadingBar");
  bar.SetActive(true);
  bar.Get<StopAni>().StopDough();
}

}  // namespace

TEST(Moulding, SixPressesStampSixPiecesAndOpenThePanelEvenOnASecondVisit) {
  GameRun run("Moulding", {}, "shipped");
  GameManager::Instance().MoldInt = 6;  // left over from a first visit
  run.Frames(1);
  EXPECT_EQ(GameManager::Instance().MoldInt, 0);
  FinishRolling();
  run.Frames(1);
  EXPECT_FALSE(ObjectRef::Find("Dough").ActiveSelf());
  ASSERT_TRUE(ObjectRef::Find("Mould").ActiveInHierarchy());
  EXPECT_FALSE(ObjectRef::Find("rolling-pil"));

  for (int press = 1; press <= 6; ++press) {
    ASSERT_TRUE(run.ButtonOn("Mould")) << "press " << press;
    run.Press("Mould");
    EXPECT_FALSE(run.ButtonOn("Mould")) << "locked after press " << press;
    run.Seconds(0.6f);
    EXPECT_TRUE(RendererOn(Spot(press - 1))) << "spot " << press - 1 << " stamped";
    if (press < 6) {
      EXPECT_FALSE(RendererOn(Spot(press)));
      run.Seconds(3.0f);  // the jump to the next spot ends 3.5 s after the press
      EXPECT_NEAR(ObjectRef::Find("Mould").Position().x, Spot(press).Position().x, 1e-3);
    }
  }
  run.Seconds(1.6f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(RendererOn(Spot(i).Child(0))) << "cut shape " << i;
    EXPECT_FALSE(RendererOn(Spot(i)));
  }
  EXPECT_FALSE(ObjectRef::Find("Panel").ActiveInHierarchy()) << "shapes still being revealed";
  run.Seconds(3.1f);
  EXPECT_TRUE(ObjectRef::Find("Panel").ActiveInHierarchy());
  EXPECT_FALSE(run.ButtonOn("Mould"));
  EXPECT_FALSE(run.MissingObjectLogged());
}

struct FillCase {
  const char* tip;
  int layer;  // the piece's child that this tip fills
};

class PipingFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PipingFill, GrowsOneStepPerPhysicsStepAndCountsThePieceOnce) {
  const FillCase fc = GetParam();
  GameRun run("Moulding", {}, "shipped");
  run.Frames(1);
  FinishRolling();
  ObjectRef::Find("Dough1").SetActive(true);
  FindObjectOfType<Moulding>()->ColorChange(2);
  ObjectRef bag = ObjectRef::Find("PipingBeg"), tip = ObjectRef::Find("PipeChild");
  tip.SetName(fc.tip);
  ObjectRef piece = Spot(0).Child(0);
  ObjectRef layer = piece.Child(fc.layer);
  dk::Tween::Kill(bag);
  bag.SetPosition(bag.Position() + (piece.Position() - tip.Position()));
  run.Frames(1, 0.02f);  // the first step on the piece
  const float start = layer.Get<SpriteRenderer>().color.a;
  run.Frames(10, 0.02f);  // one physics step a frame
  EXPECT_NEAR(layer.Get<SpriteRenderer>().color.a, start + 10 * kFillStep, 1e-4);
  EXPECT_EQ(layer.Get<SpriteRenderer>().sprite, "cosmetics/fill_heart_lav");
  run.Frames(120, 0.02f);
  EXPECT_EQ(GameManager::Instance().Count, 1);
  EXPECT_FALSE(piece.Get<BoxCollider3D>().enabled) << "a full piece reports no more";
  run.Frames(20, 0.02f);
  EXPECT_EQ(GameManager::Instance().Count, 1);

  // The sixth piece ends the cream step: the bag and the colour panel go.
  GameManager::Instance().Count = 5;
  ObjectRef last = Spot(5).Child(0);
  bag.SetPosition(bag.Position() + (last.Position() - tip.Position()));
  run.Frames(120, 0.02f);
  EXPECT_EQ(GameManager::Instance().Count, 6);
  EXPECT_FALSE(ObjectRef::Find("PipingBeg"));
  EXPECT_FALSE(ObjectRef::Find("Canvas"));
}

INSTANTIATE_TEST_SUITE_P(Tips, PipingFill,
                         ::testing::Values(FillCase{"PipeChild", 1}, FillCase{"PipeChild1", 0}),
                         [](const auto& p) { return std::string(p.param.tip); });

}  // namespace dk::test
