/*
 * Drives a making scene from the member's step table: Run finds the step for a handler number,
 * Pass closes a pass and sends the bag off, and Done brings the bag back once it has gone.
 * GameManager.Count ties them together as the index into guides, cream parts and bag looks; Start
 * sets it to 0 and Done raises it. Ear and Horn handle the decorating pieces outside the table.
 */
#include "cream/MakingFamily.hpp"

#include "cream/CompleteCheck.hpp"
#include "cream/CreamStrokes.hpp"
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

namespace {
#include "cream/MakingSpots.inl"

int& Count() {
  return GameManager::Instance().Count;
}
void NextIn() {
  dk::Tween::MoveX(dk::ObjectRef::Find("Next"), 2.4f, 1).SetEase(dk::Ease::InBack).SetDelay(1);
}
}  // namespace

void MakingFamily::Start() {
  Count() = 0;
}

dk::ObjectRef MakingFamily::At(const std::vector<dk::ObjectRef>& list, int i,
                               const char* what) const {
  return ContentRef(list, i, std::string(member_->name) + "." + what);
}

void MakingFamily::Run(int n) {
  // The number is turned back into a name, 3 into "Done3", and the first step with that name runs;
  // a number with no step does nothing.
  std::string name = "Done" + std::to_string(n);
  for (const MakingStep& s : member_->steps) {
    if (name != s.handler) continue;
    if (s.next) Pass(s);
    if (s.ends) LineDraw.SetActive(false);
    if (s.reveal) {
      // Strokes on the guide stay as part of the finished cream, and only the strays fade.
      Settle(false);
      Reveal(Count(), s.reveal);
      PauseCreamSound();
    }
    for (Praise p : s.cheers) p();
    if (s.nextIn) NextIn();
    if (s.earIn)
      if (dk::ObjectRef ear = At(Parts, 0, "Parts"))
        dk::Tween::LocalJump(ear, kEarInView, 2, 1, 1).SetEase(dk::Ease::OutBounce);
    return;
  }
}

void MakingFamily::Reveal(int part, Praise praise) {
  dk::ObjectRef p = At(CreamSp, part, "CreamSp");
  brindle::hit(p);
  praise();
  if (p) p.Get<dk::SpriteRenderer>().maskInteraction = dk::MaskInteraction::None;
}

void MakingFamily::Settle(bool wipe) {
  auto* check = dk::FindObjectOfType<CompleteCheck>();
  SettleStrokes(Lineparent, check ? check->completeCheckGO : dk::ObjectRef(), wipe);
}

void MakingFamily::Pass(const MakingStep& s) {
  // Read once, so the guide, the revealed part and the hidden child all belong to the same pass.
  int c = Count();
  // Must come before Point moves the check on, or the finished strokes would be measured against
  // the next guide.
  Settle(true);
  // The bag flies off; its reload comes when it is gone.
  SendBagOff(LineDraw.Child(0), [self = gameObject()] {
    if (auto* m = self.GetComponent<MakingFamily>()) m->Done();
  });
  if (auto* check = dk::FindObjectOfType<CompleteCheck>())
    check->Point(s.next, At(ColliderAll, c, "ColliderAll"));
  else
    dk::LogWarn(std::string(member_->name) + ": the scene has no CompleteCheck");
  Reveal(c, s.praise);
  if (member_->hidePartChild)
    if (dk::ObjectRef p = At(CreamSp, c, "CreamSp")) p.Child(0).SetActive(false);
  PauseCreamSound();
  if (s.log) dk::LogInfo(s.log);
}

void MakingFamily::Done() {
  // From Count 0, `countFirst` raises the count to 1 and the bag takes look 1. Otherwise
  // ColliderAll[0] comes on, the bag takes look 0, and the count goes up afterwards. Either way
  // CreamSp[1] is the part activated at the end.
  if (member_->countFirst)
    Count() += 1;
  else
    At(ColliderAll, Count(), "ColliderAll").SetActive(true);
  BringBagBack(LineDraw.Child(0),
               ContentAt(PipingBags, Count(), std::string(member_->name) + ".PipingBags"),
               CreamColors.empty()
                   ? nullptr
                   : ContentAt(CreamColors, Count(), std::string(member_->name) + ".CreamColors"));
  if (!member_->countFirst) Count() += 1;
  At(CreamSp, Count(), "CreamSp").SetActive(true);
}

void MakingFamily::FinalDone() {
  Settle(false);
  // The part is fixed at 1 here, whatever the count says.
  Reveal(1, brindle::amazing);
  PauseCreamSound();
  LineDraw.SetActive(false);
  brindle::particles_1();
}

bool MakingFamily::Pick(int part) {
  dk::ObjectRef piece = At(Parts, part, "Parts");
  // Ear and Horn index Parts directly after a true result, so a missing piece has to stop here.
  if (!piece.Require()) return false;
  if (auto* idle = piece.GetComponent<dk::TweenAnimation>()) idle->Pause();
  // With the collider and the button off, the piece cannot be picked a second time.
  piece.Get<dk::BoxCollider3D>().enabled = false;
  piece.Get<dk::ToolkitButton>().enabled = false;
  brindle::click();
  dk::Tween::LocalJump(piece, kOnHead, 2, 1, 1).SetEase(dk::Ease::OutBounce);
  return true;
}

dk::Routine MakingFamily::Ear() {
  if (!Pick(0)) co_return;
  // Lets the one-second jump finish, so the praise meets the landing.
  co_await dk::Wait(1);
  brindle::hit(Parts[0]);
  brindle::amazing();
  // The horn is brought in only after the ear has landed, and a scene without one simply skips the
  // move.
  if (dk::ObjectRef horn = At(Parts, 1, "Parts"))
    dk::Tween::Move(horn, {2, -1.7f, 0}, 1).SetEase(dk::Ease::Linear);
}

dk::Routine MakingFamily::Horn() {
  if (!Pick(1)) co_return;
  co_await dk::Wait(1);
  brindle::hit(Parts[1]);
  brindle::amazing();
  brindle::particles_1();
  NextIn();
}

dk::Routine MakingFamily::Next() {
  if (leaving_) co_return;  // one tap leaves; a second would load twice
  leaving_ = true;
  GoToDestination(Levelnumber);
  co_return;
}

}  // namespace dk::game
