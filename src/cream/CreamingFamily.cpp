/*
 * Runs one row of a member's pass table each time a handler is called: the name picks the row, and
 * Apply carries out its steps in a fixed order. The old strokes are settled before the completion
 * check moves to its next handler and guide. When a row flies the bag off, control comes back
 * later through Done, which loads the look for GameManager.Count and then raises that count. The
 * load check walks the same table, so a broken link between rows is reported against the scene's
 * content.
 */
#include "cream/CreamingFamily.hpp"

#include <exception>

#include "cream/CompleteCheck.hpp"
#include "cream/CreamStrokes.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "game/PipingBag.hpp"
#include "game/SceneFlow.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenAnimation.hpp"

namespace dk::game {

using brindle_namespace::brindle;

dk::ObjectRef CreamingFamily::Entry(const std::vector<dk::ObjectRef>& list, int i,
                                    const char* what) const {
  const std::string owner = classInfo() ? classInfo()->name : "creaming";
  return ContentRef(list, i, owner + "." + what);
}

dk::ObjectRef CreamingFamily::Holder(int bag) const {
  dk::ObjectRef group = Entry(LineDraw, bag, "LineDraw");
  // A missing or childless group gives a null ref, which callers must expect.
  return group && group.ChildCount() > 0 ? group.Child(0) : dk::ObjectRef();
}

CompleteCheck* CreamingFamily::CheckOf(int bag) const {
  dk::ObjectRef group = Entry(LineDraw, bag, "LineDraw");
  // A check inside the bag's own group wins, so two bags can each carry one; otherwise whichever
  // check the scene search finds is used.
  if (auto* own = group ? group.GetComponentInChildren<CompleteCheck>() : nullptr) return own;
  return dk::FindObjectOfType<CompleteCheck>();
}

void CreamingFamily::Start() {
  if (Member().resetsCount) GameManager::Instance().Count = 0;
}

void CreamingFamily::Next() {
  int code = Member().nextCode;
  // Destination 0 is a real code; only a negative one falls back to build order.
  if (code >= 0)
    GoToDestination(code);
  else
    AdvanceByBuildOrder();
}

void CreamingFamily::Run(std::string_view handler) {
  // The first row with this name runs, and a name with no row does nothing, so a member may leave
  // handlers such as Done9 unused.
  for (const CreamPass& p : Passes())
    if (handler == p.handler) return Apply(p);
}

void CreamingFamily::Apply(const CreamPass& p) {
  if (p.hideFirst >= 0)
    if (dk::ObjectRef g = Entry(ColliderAll, p.hideFirst, "ColliderAll")) g.SetActive(false);
  // The callback keeps the object and the bag number rather than `this`, and finds the script
  // again when it fires, so a script gone by then is skipped.
  if (p.flyOff)
    SendBagOff(Holder(p.bag), [me = gameObject(), bag = p.bag] {
      if (auto* s = me.GetComponent<CreamingFamily>()) s->Done(bag);
    });
  if (p.cake)
    dk::Tween::Jump(dk::ObjectRef::Find(p.cake), p.cakeTo, 1, 1, 1)
        .SetEase(dk::Ease::OutBack)
        .SetDelay(0.5f);
  {
    // The check that closed this pass still names the guide it was over.
    CompleteCheck* closed = CheckOf(p.bag);
    if (dk::ObjectRef lines = Entry(Lineparent, p.bag, "Lineparent"))
      SettleStrokes(lines, closed ? closed->completeCheckGO : dk::ObjectRef(), p.wipe);
  }
  if (p.next) {
    // In a HandOver row `bag` is 0 and `checkBag` is 1: the strokes above are settled by the first
    // bag's check, while the next pass is set on the second bag's.
    CompleteCheck* check = CheckOf(p.checkBag >= 0 ? p.checkBag : p.bag);
    // With a group of -1 the check is handed back the guide it already has, so only its handler
    // changes.
    if (check)
      check->Point(p.next, p.group >= 0 ? Entry(ColliderAll, p.group, "ColliderAll")
                                        : check->completeCheckGO);
  }
  if (p.hit >= 0)
    if (dk::ObjectRef part = Entry(CreamSp, p.hit, "CreamSp")) brindle::hit(part);
  if (p.praise) p.praise();
  if (p.reveal >= 0)
    if (dk::ObjectRef part = Entry(CreamSp, p.reveal, "CreamSp"))
      part.Get<dk::SpriteRenderer>().maskInteraction = dk::MaskInteraction::None;
  PauseCreamSound();
  // The old group goes off before the new one comes on. HandOver, for example, turns LineDraw[0]
  // off and LineDraw[1] on.
  if (p.swapTo >= 0) {
    if (dk::ObjectRef g = Entry(LineDraw, p.bag, "LineDraw")) g.SetActive(false);
    if (CreamBowl) CreamBowl.SetActive(false);
    if (dk::ObjectRef g = Entry(LineDraw, p.swapTo, "LineDraw")) g.SetActive(true);
  }
  if (p.showPart >= 0)
    if (dk::ObjectRef part = Entry(CreamSp, p.showPart, "CreamSp")) part.SetActive(true);
  if (p.finish)
    if (dk::ObjectRef g = Entry(LineDraw, p.bag, "LineDraw")) g.SetActive(false);
  if (p.celebrate) p.celebrate();
  // Zero marks the step as unset, so a row cannot ask for a slide to x = 0.
  if (p.nextX != 0)
    dk::Tween::MoveX(dk::ObjectRef::Find("Next"), p.nextX, 1)
        .SetEase(dk::Ease::InBack)
        .SetDelay(p.nextDelay);
  if (p.extra) p.extra(*this);
  if (p.log) dk::LogInfo(p.log);
}

// Both lists are read before the count goes up: at Count 0 the bag gets entry 0, and the next
// reload gets entry 1. The count lives in GameManager, so a member that does not reset it in Start
// carries on from the value it finds.
void CreamingFamily::Done(int bag) {
  GameManager& gm = GameManager::Instance();
  // A bag with no look of its own keeps the one it has.
  BringBagBack(
      Holder(bag), ContentAt(PipingBags, gm.Count, "creaming.PipingBags"),
      CreamColors.empty() ? nullptr : ContentAt(CreamColors, gm.Count, "creaming.CreamColors"));
  gm.Count += 1;
}

dk::Routine CreamingFamily::SuperManRoutine(bool grow, dk::Vec3 jumpTo) {
  dk::ObjectRef hero = dk::ObjectRef::Find("superman");
  if (auto* idle = hero.GetComponent<dk::TweenAnimation>()) idle->Pause();
  if (grow) dk::Tween::Scale(hero, {1.4f, 1.4f, 1.4f}, 1);
  // The collider and the button go off before the wait below, so another tap cannot start the jump
  // again while it runs.
  if (auto* box = hero.GetComponent<dk::BoxCollider3D>()) box->enabled = false;
  if (auto* button = hero.GetComponent<dk::ToolkitButton>()) button->enabled = false;
  brindle::click();
  dk::Tween::LocalJump(hero, jumpTo, 2, 1, 1).SetEase(dk::Ease::OutBounce);
  // Waits as long as the jump lasts, so the hit and the praise come on landing.
  co_await dk::Wait(1);
  brindle::hit(hero);
  brindle::amazing();
  brindle::particles_1();
  dk::Tween::MoveX(dk::ObjectRef::Find("Next"), 2.4f, 1).SetEase(dk::Ease::InBack).SetDelay(1);
}

void ReadOneOrMany(std::vector<dk::ObjectRef>& out, const dk::ContentValue& v,
                   dk::LoadContext& ctx) {
  bool many = true;
  // The size call throws when the value is not an array, and that is the test here: a single
  // object ends in the catch and is read as entry 0.
  try {
    dk::ContentArraySize(v);
  } catch (const std::exception&) {
    many = false;
  }
  if (many) return dk::ReadField(v, out, ctx);
  out.assign(1, {});  // sized first: the path is resolved into this entry later
  dk::ReadField(v, out[0], ctx);
}

namespace creaming_detail {
void CheckPasses(const CreamingFamily& s, dk::LoadCheck& chk) {
  auto has = [&](std::string_view h) {
    for (const CreamPass& p : s.Passes())
      if (h == p.handler) return true;
    return false;
  };
  for (const CreamPass& p : s.Passes()) {
    // A closing row has no `next` but still holds the default group 0; skipping it avoids
    // demanding a ColliderAll[0] that the row never uses.
    if (!p.next) continue;
    if (!has(p.next))
      chk.Fail(std::string(p.handler) + " names \"" + p.next + "\", which this script lacks");
    // The size is tested first, so the entry is read only if it exists; an entry that is there but
    // null fails as well.
    if (p.group >= 0 &&
        (size_t(p.group) >= s.ColliderAll.size() || !s.ColliderAll[size_t(p.group)]))
      chk.Fail(std::string(p.handler) + " points at ColliderAll[" + std::to_string(p.group) +
               "], which the scene does not give");
  }
}
}  // namespace creaming_detail

}  // namespace dk::game
