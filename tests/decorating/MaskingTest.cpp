// Masking: the shipped lipstick scene's two passes (a closed pass draws its
// layer whole, the newer tool move wins, the candy stage waits for the
// painting and is live), and variants 1, 2 and 4 on a fixture with every
// array the script reads, driven through the real completion check.
#include <gtest/gtest.h>

#include "core/Finger.hpp"
#include "core/GameTestHost.hpp"
#include "cream/CompleteCheck.hpp"
#include "cream/DragDrop2D.hpp"
#include "decorating/Masking.hpp"
#include "eating/EatRect.hpp"
#include "game/GameManager.hpp"
#include "ingredients/Drag.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

// The tip passes every box of the armed group, as the child's stroke does.
void PaintArmedPass() {
  CompleteCheck* cc = FindObjectOfType<CompleteCheck>();
  ASSERT_NE(cc, nullptr);
  ObjectRef group = cc->completeCheckGO;
  ASSERT_TRUE(group.ActiveInHierarchy()) << group.Name() << " is not armed";
  for (int i = 0, n = group.ChildCount(); i < n && group.ActiveSelf(); ++i)
    if (auto* box = group.Child(i).GetComponent<BoxCollider2D>(); box && box->enabled)
      cc->OnTriggerEnter2D(*box);
}

MaskInteraction MaskOf(const std::string& layer) {
  return ObjectRef::Find(layer).Get<SpriteRenderer>().maskInteraction;
}

Masking& TheMasking() {
  return *FindObjectOfType<Masking>();
}

}  // namespace

TEST(Masking, LipstickPassesDrawTheirLayerWholeAndThenOfferTheCandies) {
  GameRun run("Lipstick", {}, "shipped");
  run.Frames(1);
  GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.ShapesInt, 3);
  EXPECT_EQ(gm.Topping, 10);
  EXPECT_TRUE(ObjectRef::Find("LipstickShape").ActiveInHierarchy());
  EXPECT_EQ(FindObjectOfType<CompleteCheck>()->nextEvent, "EnablePatternShape3");
  EXPECT_FALSE(ObjectRef::Find("NextBtn").ActiveInHierarchy()) << "no candies mid-painting";

  run.Press("Color0");
  run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("ToolParent").Position().x, 2.73f, 1e-3);
  EXPECT_EQ(MaskOf("Layer5"), MaskInteraction::VisibleInsideMask);
  run.host.world().Instantiate(ObjectRef::Find("StrokeTemplate"), {0, 0, 0},
                               ObjectRef::Find("Lineparent"));
  PaintArmedPass();
  run.Frames(1);
  EXPECT_EQ(MaskOf("Layer5"), MaskInteraction::None) << "the closed pass covers the shape";
  EXPECT_EQ(MaskOf("Layer6"), MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(ObjectRef::Find("Lineparent").ChildCount(), 0) << "strokes cleared";
  EXPECT_TRUE(gm.checkdrag1);

  // A colour chosen while the tool still leaves: it comes back and stays.
  run.Seconds(0.6f);
  ASSERT_TRUE(ObjectRef::Find("ConePanel").ActiveInHierarchy());
  EXPECT_LT(ObjectRef::Find("ToolParent").Position().x, 6.9f) << "the tool is still leaving";
  run.Press("Color2");
  run.Seconds(0.3f);
  EXPECT_LT(ObjectRef::Find("ToolParent").Position().x, 3.0f) << "the leaving move was dropped";
  run.Seconds(1.2f);
  EXPECT_NEAR(ObjectRef::Find("ToolParent").Position().x, 2.73f, 1e-3);
  EXPECT_EQ(ObjectRef::Find("Layer6").Get<SpriteRenderer>().sprite, "cosmetics/lip_bullet_lav");
  EXPECT_FALSE(ObjectRef::Find("NextBtn").ActiveInHierarchy());

  PaintArmedPass();
  run.Frames(1);
  EXPECT_EQ(MaskOf("Layer6"), MaskInteraction::None);
  EXPECT_TRUE(ObjectRef::Find("LipstickSelection").ActiveInHierarchy());
  EXPECT_TRUE(ObjectRef::Find("NextBtn").ActiveInHierarchy()) << "painting done";
  EXPECT_TRUE(run.ButtonOn("NextBtn"));

  // The candy stage: a press on the shape stamps the chosen candy.
  run.Press("NextBtn");
  run.Press("Candy1");
  run.Frames(1);
  auto& eat = ObjectRef::Find("LipstickShape").Get<EatRect>();
  ASSERT_TRUE(eat.enabled);
  for (int i = 0; i < 11; ++i) eat.AddMask(-0.4f, 0.3f + 0.05f * float(i));
  run.Frames(1);
  ObjectRef candies = ObjectRef::Find("ContainerA");
  ASSERT_EQ(candies.ChildCount(), 11);
  EXPECT_EQ(candies.Child(0).Get<SpriteRenderer>().sprite, "cosmetics/gem_star");
  EXPECT_EQ(candies.Child(10).Get<SpriteRenderer>().sortingOrder, 21);
  run.Seconds(1.1f);
  EXPECT_NEAR(ObjectRef::Find("Next1").Position().x, 2.5f, 1e-3) << "the eat button arrives";
}

// The lip pieces' panel goes with its last piece: left open, it was an
// empty card with a close cross over the lipstick.
TEST(Masking, ThePiecesPanelClosesWithItsLastPiece) {
  GameRun run("Lipstick", {}, "shipped");
  run.Frames(1);
  TheMasking().SelectionLipstick(0);
  ObjectRef panel = ObjectRef::Find("PiecesPanelA");
  ASSERT_TRUE(panel.ActiveInHierarchy());
  Finger f{run};
  for (const char* piece : {"Cap", "Ring", "Jewel"}) {
    EXPECT_TRUE(panel.ActiveSelf()) << "open while the " << piece << " waits";
    f.Drag(panel.FindChild(piece).Position(), {-0.45f, -0.3f, 0}, 10);
    run.Frames(1);
  }
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(ObjectRef::Find("Top").Get<SpriteRenderer>().enabled) << "the last piece counted";
  EXPECT_FALSE(ObjectRef::Find("PiecesPanelB").ActiveSelf());
}

// What the child paints is what counts and what stays: the strokes start at
// the tip's check box and carry the brush's colour, and the first coat
// closes in that colour too (a red first coat once painted white and closed
// pale, and its strokes ran a brush length below the boxes they counted).
TEST(Masking, TheFirstCoatPaintsInTheChosenColourFromTheBrushTip) {
  GameRun run("Lipstick", {}, "shipped");
  run.Frames(1);
  run.Press("Color1");
  run.Seconds(1.1f);
  ObjectRef tip = ObjectRef::Find("ToolParent").Child(0);
  auto& pen = ObjectRef::Find("ToolParent").Get<DragDrop2D>();
  const Vec3 stroke = pen.startingPoint.Position(),
             box = tip.Get<BoxCollider2D>().bounds().center();
  EXPECT_NEAR(stroke.x, box.x, 0.02f);
  EXPECT_NEAR(stroke.y, box.y, 0.02f) << "the stroke starts where the check touches";
  const Color red = TheMasking().strokeColors.at(1), line = pen.line.Get<LineRenderer>().color;
  EXPECT_EQ(line.r, red.r);
  EXPECT_EQ(line.g, red.g);
  EXPECT_EQ(line.b, red.b);
  PaintArmedPass();
  run.Frames(1);
  EXPECT_EQ(ObjectRef::Find("Layer5").Get<SpriteRenderer>().sprite, "cosmetics/lip_bullet_red");
  // The second coat's colour is its own; the first coat keeps red.
  run.Seconds(1.2f);
  run.Press("Color0");
  EXPECT_EQ(ObjectRef::Find("Layer5").Get<SpriteRenderer>().sprite, "cosmetics/lip_bullet_red");
  EXPECT_EQ(ObjectRef::Find("Layer6").Get<SpriteRenderer>().sprite, "cosmetics/lip_bullet_pink");
}

TEST(Masking, AClosedPassSendsTheToolAwayEvenUnderAHeldFinger) {
  GameRun run("Lipstick", {}, "shipped");
  run.Frames(1);
  run.Press("Color0");
  run.Seconds(1.1f);
  ObjectRef tool = ObjectRef::Find("ToolParent");
  Vec2 grab = Camera::Main()->WorldToScreen(tool.Position());
  run.host.input().SetPointer(true, grab);
  run.Frames(2);
  run.host.input().MovePointer(grab + Vec2{-120, -60});
  run.Frames(5);
  PaintArmedPass();
  run.Seconds(1.5f);  // the finger stays down all along
  EXPECT_NEAR(tool.Position().x, 7, 1e-3);
  run.host.input().SetPointer(false, grab);
  run.Frames(2);
  EXPECT_NEAR(tool.Position().x, 7, 1e-3);
}

TEST(Masking, CandyChoiceWithoutATemplateIsSkippedWithALogLine) {
  GameRun run("MaskingFixture", {}, "cosm");
  run.Frames(1);
  TheMasking().Candiesss(0);
  EXPECT_TRUE(run.Logged("Candiesss: no ToppingScript in this scene; candy choice skipped"));
}

struct VariantCase {
  int variant;
  int lastPanel;  // the decoration panel the last handler shows
};

class MaskingVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(MaskingVariant, ReachesItsLastHandler) {
  const VariantCase vc = GetParam();
  GameRun run("MaskingFixture", {}, "cosm");
  TheMasking().variant = vc.variant;
  run.Frames(1);
  Masking& m = TheMasking();
  m.SelectColors(1);
  run.Frames(1);
  switch (vc.variant) {
    case 1:
      PaintArmedPass();  // group 6 sends the content's "Done1"
      run.Seconds(1.1f);
      EXPECT_TRUE(ObjectRef::Find("O0").ActiveInHierarchy());
      m.SelectColors(2);
      PaintArmedPass();  // "Done2"
      EXPECT_TRUE(run.Logged("Done2"));
      run.Seconds(1.1f);
      PaintArmedPass();  // "Done3"
      EXPECT_EQ(MaskOf("L2"), MaskInteraction::None);
      break;
    case 2: {
      EXPECT_EQ(ObjectRef::Find("PipingBeg").Get<SpriteRenderer>().sprite, "s/c1");
      PaintArmedPass();  // "DoneShape2"
      run.Seconds(1.1f);
      // Hold the bag on each blob until it is full.
      for (int i = 0; i < 4; ++i) {
        ObjectRef blob = ObjectRef::Find("Blob" + std::to_string(i));
        ASSERT_TRUE(blob.ActiveInHierarchy());
        ObjectRef::Find("PipingBeg").SetPosition(blob.Position());
        run.Seconds(1.2f, 0.02f);
      }
      run.Frames(1);
      EXPECT_EQ(ObjectRef::Find("Blob3").Get<SpriteRenderer>().sprite, "s/c1");
      EXPECT_FALSE(ObjectRef::Find("PipingBeg").GetComponent<Drag>()) << "the bag is put away";
      PaintArmedPass();  // "Shape2Pattern"
      EXPECT_EQ(MaskOf("L4"), MaskInteraction::None);
      break;
    }
    case 4:
      PaintArmedPass();  // "EnablePatternShape4"
      run.Seconds(0.6f);
      m.SelectColors(3);
      EXPECT_EQ(ObjectRef::Find("L8").Get<SpriteRenderer>().sprite, "s/c3");
      PaintArmedPass();  // the same group again: "Shape4Yellow"
      EXPECT_EQ(MaskOf("L8"), MaskInteraction::None);
      break;
  }
  run.Frames(1);
  std::string panel = "D";  // appended: GCC 12 warns on `"D" + std::string` (-Wrestrict)
  panel += std::to_string(vc.lastPanel);
  EXPECT_TRUE(ObjectRef::Find(panel).ActiveInHierarchy());
  EXPECT_TRUE(ObjectRef::Find("NextBtn").ActiveInHierarchy());
  EXPECT_FALSE(run.MissingObjectLogged());
}

INSTANTIATE_TEST_SUITE_P(Variants, MaskingVariant,
                         ::testing::Values(VariantCase{1, 0}, VariantCase{2, 1}, VariantCase{4, 4}),
                         [](const auto& p) { return "Variant" + std::to_string(p.param.variant); });

}  // namespace dk::test
