/*
 * Runs the painting scene for four shape variants, each a chain of passes. Start arms the
 * variant's first collider group on the completion check, which calls a handler by name once the
 * pass is done; that handler closes the pass through PassClose and prepares the next, directly or
 * in a delayed routine. SelectColors brings the tool back between passes that need a colour. The
 * last handler of a chain reveals NextBtn, and Next and NextEat then lead on to candies and
 * eating. GameManager.ShapesInt, set in Start, selects the variant throughout.
 */
#include "decorating/Masking.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {

// These are x positions only; MoveTool leaves the tool's height as it is.
constexpr float kToolAtWork = 2.73f, kToolPatternAtWork = 2.8f, kToolAway = 7;
// Coness holds tips by colour index and also this fixed tip for the pattern passes, so reordering
// the list affects both uses.
constexpr int kPatternTip = 7;

// What each shape variant shows and arms at start, and what a colour choice
// changes (variant 2 skins its piping bag instead of a layer).
struct Variant {
  // Index into AllShapes, while firstGroup indexes Allcolliders.
  int shape;
  int firstGroup;
  const char* firstEvent;  // nullptr: the completion check keeps its own
  int layer;               // layer whose sprite the colour choice sets
  // A member pointer lets one static table name a list that SelectColors then reads from its own
  // object. The piping bag row never gets that far, because its branch returns first.
  std::vector<std::string> Masking::*sprites;
  bool pipingBag;
  // The layer a first pass of two shows whole when it closes (-1: none). A
  // colour chosen for that pass skins it too, so what the child painted in
  // that colour stays that colour.
  int firstCoat;
};
// Row order is part of the lookup: ShapesInt 3 reads row 2, which shows shape 2, arms group 4 and
// paints layer 5 before layer 6.
const Variant kVariants[] = {
    {0, 6, nullptr, 1, &Masking::creams, false, -1},
    {1, 2, "DoneShape2", -1, &Masking::Coness, true, -1},
    {2, 4, "EnablePatternShape3", 6, &Masking::Lipstick, false, 5},
    {3, 5, "EnablePatternShape4", 8, &Masking::NailPaint, false, 7},
};

// ShapesInt counts from 1. Anything outside 1 to 4 yields null, and both callers then stop without
// arming or skinning anything.
const Variant* VariantOf(int shapesInt) {
  if (shapesInt < 1 || shapesInt > 4) return nullptr;
  return &kVariants[shapesInt - 1];
}

PassCheck* TheCheck() {
  PassCheck* cc = FindPassCheck();
  if (!cc) dk::LogWarn("Masking: the scene has no CompleteCheck; the pass is not armed");
  return cc;
}

}  // namespace

void Masking::Start() {
  GameManager& gm = GameManager::Instance();
  gm.Topping = 10;
  gm.Eat = false;
  // SelectColors and Next read the variant from here rather than from the field, so it must be set
  // before either runs.
  gm.ShapesInt = variant;
  // The candy stage waits for the painting to end.
  NextBtn.SetActive(false);
  const Variant* v = VariantOf(gm.ShapesInt);
  if (!v) return;
  ActivateEntry(AllShapes, v->shape, true, "Masking.AllShapes");
  ArmPass(v->firstGroup, v->firstEvent);
}

// Makes `group` the current pass and `event` the handler called at its end. Both the group and the
// check must be found before anything changes, so a group is never shown without a check pointed
// at it. A null event passes the check's own handler back to it, as variant 1 does for group 6.
void Masking::ArmPass(int group, const char* event) {
  dk::ObjectRef* g = ContentAt(Allcolliders, group, "Masking.Allcolliders");
  PassCheck* cc = TheCheck();
  if (!g || !cc) return;
  g->SetActive(true);
  cc->Point(event ? std::string(event) : cc->NextHandler(), *g);
}

// The same group again: the check deactivated it and turned off each box it
// counted.
void Masking::RearmPass(const char* event) {
  PassCheck* cc = TheCheck();
  if (!cc) return;
  cc->Group().SetActive(true);
  // Taking the group from the check itself spares an index, so variants 3 and 4 can share this
  // step.
  cc->Point(event, cc->Group());
}

void Masking::MoveTool(float x, dk::Ease ease) {
  // A colour chosen while the tool still leaves: the newer move wins.
  toolMove_.Kill();
  toolMove_ = dk::Tween::MoveX(ToolParent, x, 1).SetEase(ease);
}

// Undoes what PassClose did to the tool: slides it in, turns its box on and lets it be dragged
// again. A null tip, as from a colour index past the list, keeps the previous tip sprite but still
// brings the tool in.
void Masking::ToolEntry(const std::string* tip) {
  if (tip) ToolParent.Child(0).Get<dk::SpriteRenderer>().sprite = *tip;
  MoveTool(kToolAtWork, dk::Ease::Linear);
  ToolParent.Get<dk::BoxCollider2D>().enabled = true;
  HoldTool(true);
}

// A finger still down when the pass closes would keep putting the tool back
// at the start of its drag, over the leaving move; switched off, the pen lets
// go once and the tool can leave.
void Masking::HoldTool(bool on) {
  if (auto* pen = DoorIn<HeldDrag>(ToolParent)) pen->SetDragging(on);
}

// The common end of a pass: the tool is locked and sent off, `layer` is shown whole, the strokes
// are removed, and `hitLayer` gets the feedback. The two layers differ only in Done1, which closes
// layer 0 but plays the hit on layer 1.
void Masking::PassClose(int layer, int hitLayer, void (*voice)()) {
  GameManager::Instance().checkdrag1 = true;
  ToolParent.Get<dk::BoxCollider2D>().enabled = false;
  HoldTool(false);
  MoveTool(kToolAway, dk::Ease::InBack);
  // Without mask interaction the layer draws in full, so clearing the strokes next does not take
  // the picture with them.
  if (dk::ObjectRef* l = ContentAt(ChangeSps, layer, "Masking.ChangeSps"))
    l->Get<dk::SpriteRenderer>().maskInteraction = dk::MaskInteraction::None;
  Lineparent.DestroyChildren();
  if (dk::ObjectRef* h = ContentAt(ChangeSps, hitLayer, "Masking.ChangeSps")) brindle::hit(*h);
  voice();
}

void Masking::EnableLayer(int layer) {
  if (dk::ObjectRef* l = ContentAt(ChangeSps, layer, "Masking.ChangeSps"))
    l->Get<dk::SpriteRenderer>().enabled = true;
}

void Masking::ActivateEntry(std::vector<dk::ObjectRef>& list, int i, bool on, const char* what) {
  if (dk::ObjectRef* o = ContentAt(list, i, what)) o->SetActive(on);
}

// The strokes show the colour the brush carries.
void Masking::TintStrokes(int colour) {
  auto* pen = DoorIn<HeldDrag>(ToolParent);
  // Stroke colours are optional: with an empty list the line keeps its present colour.
  if (!pen || strokeColors.empty()) return;
  if (dk::Color* c = ContentAt(strokeColors, colour, "Masking.strokeColors")) pen->TintLine(*c);
}

// The painting is done: the candy stage may begin.
void Masking::ShowNextBtn() {
  // Reached from the last handler of each chain: Done3, Shape2Pattern, Shape3Yellow and
  // Shape4Yellow.
  NextBtn.SetActive(true);
  NextBtn.Get<dk::ToolkitButton>().enabled = true;
  dk::Tween::PunchScale(NextBtn, {0.2f, 0.2f, 0}, 0.6f, 4, 1);
}

// Variant 2 only re-skins the piping bag and slides it in. The others tint the strokes, close the
// panel, bring the tool in with the matching tip and skin the layer that the variant's row names.
void Masking::SelectColors(int Select) {
  brindle::colour_pick();
  GameManager& gm = GameManager::Instance();
  gm.Colornumber = Select;
  const Variant* v = VariantOf(gm.ShapesInt);
  if (!v) return;
  if (v->pipingBag) {
    if (std::string* s = ContentAt(Coness, Select, "Masking.Coness"))
      PipingBeg.Get<dk::SpriteRenderer>().sprite = *s;
    dk::Tween::MoveX(PipingBeg, 2.43f, 0.3f).SetEase(dk::Ease::OutBack);
    return;
  }
  TintStrokes(Select);
  ConePanel.SetActive(false);
  ToolEntry(ContentAt(Coness, Select, "Masking.Coness"));
  std::string* s = ContentAt(this->*v->sprites, Select, "Masking layer sprites");
  if (!s) return;
  // Choosing colour 2 in variant 3 puts Lipstick[2] on layer 6 and, during the first pass, on
  // layer 5 as well. Once PassClose has unmasked layer 5, a second choice changes layer 6 alone.
  if (dk::ObjectRef* l = ContentAt(ChangeSps, v->layer, "Masking.ChangeSps"))
    l->Get<dk::SpriteRenderer>().sprite = *s;
  // Still masked: the first coat is being painted now.
  if (v->firstCoat >= 0)
    if (dk::ObjectRef* l = ContentAt(ChangeSps, v->firstCoat, "Masking.ChangeSps"))
      if (auto& r = l->Get<dk::SpriteRenderer>(); r.maskInteraction != dk::MaskInteraction::None)
        r.sprite = *s;
}

// ---- variant 1: three passes

void Masking::Done1() {
  // Enabled before PassClose, which plays its hit on this layer; it is also the one the second
  // pass paints.
  EnableLayer(1);
  PassClose(0, 1, &brindle::good_job);
  StartRoutine(Check1delay());
}

dk::Routine Masking::Check1delay() {
  // As long as the tool's one-second slide out, so the panel opens once the tool has left.
  co_await dk::Wait(1);
  ActivateEntry(outlines, 0, true, "Masking.outlines");
  ConePanel.SetActive(true);
  // The pass is armed now, but the tool stays locked away until SelectColors calls ToolEntry.
  ArmPass(0, "Done2");
}

void Masking::Done2() {
  dk::LogInfo("Done2");
  PassClose(1, 1, &brindle::fantastic);
  ActivateEntry(outlines, 0, false, "Masking.outlines");
  StartRoutine(Check2Delay());
}

dk::Routine Masking::Check2Delay() {
  co_await dk::Wait(1);
  ActivateEntry(outlines, 1, true, "Masking.outlines");
  ArmPass(1, "Done3");
  EnableLayer(2);
  // The pattern needs no colour choice, so the tool returns at once with its fixed tip.
  ToolEntry(ContentAt(Coness, kPatternTip, "Masking.Coness"));
}

void Masking::Done3() {
  ActivateEntry(outlines, 1, false, "Masking.outlines");
  PassClose(2, 2, &brindle::amazing);
  brindle::particles_1();
  ActivateEntry(DecorationPanels, 0, true, "Masking.DecorationPanels");
  ShowNextBtn();
}

// ---- variant 2: piped outline, round blobs, pattern

dk::Routine Masking::DoneShape2() {
  PassClose(3, 3, &brindle::amazing_u);
  // No pass is armed in this routine; the pattern pass waits for EnablePatternShape2.
  co_await dk::Wait(1);
  ConePanel.SetActive(true);
  for (dk::ObjectRef& blob : RoundShape) blob.SetActive(true);
}

// Does the work of ToolEntry by hand, because the pattern pass of this variant stops the tool at a
// different x and with another ease.
void Masking::EnablePatternShape2() {
  ActivateEntry(outlines, 2, true, "Masking.outlines");
  ToolParent.Get<dk::BoxCollider2D>().enabled = true;
  HoldTool(true);
  if (std::string* tip = ContentAt(Coness, kPatternTip, "Masking.Coness"))
    ToolParent.Child(0).Get<dk::SpriteRenderer>().sprite = *tip;
  EnableLayer(4);
  if (dk::ObjectRef* l = ContentAt(ChangeSps, 4, "Masking.ChangeSps")) brindle::hit(*l);
  brindle::fantastic();
  ArmPass(3, "Shape2Pattern");
  MoveTool(kToolPatternAtWork, dk::Ease::InBack);
}

void Masking::Shape2Pattern() {
  ActivateEntry(outlines, 2, false, "Masking.outlines");
  PassClose(4, 4, &brindle::outstanding);
  brindle::particles_1();
  ActivateEntry(DecorationPanels, 1, true, "Masking.DecorationPanels");
  ShowNextBtn();
}

// ---- variants 3 and 4: two passes on one group

// The first pass paints `layer`; the second paints the one above it.
dk::Routine Masking::SecondPass(int layer, const char* event) {
  // With layer 5 this closes layer 5, enables layer 6 and arms Shape3Yellow, which later closes
  // layer 6. `event` is kept as a bare pointer across the wait, so callers must pass text that
  // outlives the routine, such as a literal.
  PassClose(layer, layer, &brindle::splendid);
  // Shorter than the tool's slide out, so a quick colour choice can meet the tool still leaving;
  // MoveTool then drops the old move.
  co_await dk::Wait(0.5f);
  EnableLayer(layer + 1);
  ConePanel.SetActive(true);
  RearmPass(event);
}

dk::Routine Masking::EnablePatternShape3() {
  return SecondPass(5, "Shape3Yellow");
}

void Masking::Shape3Yellow() {
  PassClose(6, 6, &brindle::nice);
  brindle::particles_1();
  // This variant has two decoration panels, 2 and 3, so the player picks one first instead of
  // getting a panel directly.
  LipstickSelection.SetActive(true);
  ShowNextBtn();
}

dk::Routine Masking::EnablePatternShape4() {
  return SecondPass(7, "Shape4Yellow");
}

void Masking::Shape4Yellow() {
  PassClose(8, 8, &brindle::amazing);
  ActivateEntry(DecorationPanels, 4, true, "Masking.DecorationPanels");
  brindle::particles_1();
  ShowNextBtn();
}

// ---- panels and stages

void Masking::SelectionLipstick(int Select) {
  LipstickSelection.SetActive(false);
  brindle::click();
  // For any other value the selection is already closed and both panels keep their state.
  if (Select != 0 && Select != 1) return;
  // The paired conditions open one panel and close the other, so the two are never left open
  // together by a choice.
  ActivateEntry(DecorationPanels, 2, Select == 0, "Masking.DecorationPanels");
  ActivateEntry(DecorationPanels, 3, Select == 1, "Masking.DecorationPanels");
}

// Goes back to the selection from either panel. The argument is ignored, since both panels are
// closed whichever was open.
void Masking::CrossBtn(int) {
  brindle::click();
  LipstickSelection.SetActive(true);
  ActivateEntry(DecorationPanels, 2, false, "Masking.DecorationPanels");
  ActivateEntry(DecorationPanels, 3, false, "Masking.DecorationPanels");
}

void Masking::Candiesss(int Select) {
  brindle::click();
  // The choice changes the template, not a placed candy. An index past Tafian leaves both its
  // sprite and its mask setting alone.
  dk::ObjectRef candy = CandyTemplate();
  if (!candy) {
    dk::LogInfo("Candiesss: no ToppingScript in this scene; candy choice skipped");
    return;
  }
  if (std::string* s = ContentAt(Tafian, Select, "Masking.Tafian")) {
    auto& r = candy.Get<dk::SpriteRenderer>();
    r.sprite = *s;
    r.maskInteraction = dk::MaskInteraction::VisibleInsideMask;
  }
}

void Masking::Next() {
  // The button lives on for 0.3 s before it is destroyed, so it is disabled first to keep a second
  // press from running this again.
  NextBtn.Get<dk::ToolkitButton>().enabled = false;
  CandiesPanel.SetActive(true);
  for (dk::ObjectRef& p : DecorationPanels) p.SetActive(false);
  LipstickSelection.SetActive(false);
  NextBtn.Destroy(0.3f);
  // Masks and shapes are both listed in variant order, so variant 2 uses entry 1 of each.
  const int v = GameManager::Instance().ShapesInt;
  ActivateEntry(AllMasks, v - 1, true, "Masking.AllMasks");
  if (dk::ObjectRef* shape = ContentAt(AllShapes, v - 1, "Masking.AllShapes")) {
    shape->Get<dk::BoxCollider3D>().enabled = true;
    // A shape without this area still gets its mask and its collider; only the biting is not
    // started.
    if (auto* bite = DoorOn<BiteArea>(*shape, "EatRect")) bite->StartBiting();
  }
}

void Masking::NextEat() {
  dk::ObjectRef next1 = dk::ObjectRef::Find("Next1");
  next1.Get<dk::ToolkitButton>().enabled = false;
  next1.Destroy(0.3f);
  CandiesPanel.SetActive(false);
  // Start cleared this flag, so it stays false through painting and candy choice unless other code
  // sets it.
  GameManager::Instance().Eat = true;
}

DK_REGISTER_CLASS(Masking) {
  // Next1 is listed as required because NextEat uses it without a check, while TemplateMain may be
  // absent.
  c.Looks({"Next1"}).Looks(brindle::LookupNames()).LooksIfPresent({"TemplateMain"});
  c.Field("ChangeSps", &Masking::ChangeSps)
      .Field("Lineparent", &Masking::Lineparent)
      .Field("ToolParent", &Masking::ToolParent)
      .Field("Allcolliders", &Masking::Allcolliders)
      .Field("Coness", &Masking::Coness)
      .Field("ConePanel", &Masking::ConePanel)
      .Field("creams", &Masking::creams)
      .Field("PipingBeg", &Masking::PipingBeg)
      .Field("RoundShape", &Masking::RoundShape)
      .Field("Lipstick", &Masking::Lipstick)
      .Field("NailPaint", &Masking::NailPaint)
      .Field("AllShapes", &Masking::AllShapes)
      .Field("outlines", &Masking::outlines)
      .Field("DecorationPanels", &Masking::DecorationPanels)
      .Field("LipstickSelection", &Masking::LipstickSelection)
      .Field("Tafian", &Masking::Tafian)
      .Field("NextBtn", &Masking::NextBtn)
      .Field("CandiesPanel", &Masking::CandiesPanel)
      .Field("AllMasks", &Masking::AllMasks)
      .Field("strokeColors", &Masking::strokeColors)
      .Field("variant", &Masking::variant);
  // The completion check finds handlers by these strings, so each event name given to ArmPass or
  // RearmPass needs an entry spelled the same way.
  c.Handler("SelectColors", &Masking::SelectColors)
      .Handler("SelectionLipstick", &Masking::SelectionLipstick)
      .Handler("CrossBtn", &Masking::CrossBtn)
      .Handler("Candiesss", &Masking::Candiesss)
      .Handler("Next", &Masking::Next)
      .Handler("NextEat", &Masking::NextEat)
      .Handler("Done1", &Masking::Done1)
      .Handler("Done2", &Masking::Done2)
      .Handler("Done3", &Masking::Done3)
      .Handler("Check1delay", &Masking::Check1delay)
      .Handler("Check2Delay", &Masking::Check2Delay)
      .Handler("DoneShape2", &Masking::DoneShape2)
      .Handler("EnablePatternShape2", &Masking::EnablePatternShape2)
      .Handler("Shape2Pattern", &Masking::Shape2Pattern)
      .Handler("EnablePatternShape3", &Masking::EnablePatternShape3)
      .Handler("Shape3Yellow", &Masking::Shape3Yellow)
      .Handler("EnablePatternShape4", &Masking::EnablePatternShape4)
      .Handler("Shape4Yellow", &Masking::Shape4Yellow);
}

}  // namespace dk::game
