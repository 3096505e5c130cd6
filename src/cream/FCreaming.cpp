#include "cream/FCreaming.hpp"

#include "feedback/brindle.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
constexpr int kLastGroup = 3;

// The bag is put away and the knife slides in for the scraping step.
void KnifeIn(CreamingFamily& s) {
  if (dk::ObjectRef g = s.Entry(s.LineDraw, 0, "LineDraw")) g.SetActive(false);
  if (s.CreamBowl) s.CreamBowl.SetActive(false);
  dk::Tween::MoveX(dk::ObjectRef::Find("knife2"), 2, 1);
}

void BagAsideThenKnife(CreamingFamily& s) {
  dk::ObjectRef holder = s.Holder(0);
  // Far enough in that the bag lying on its side is seen whole.
  dk::Tween::Move(holder, {1.15f, -1.77f, 0}, 0);
  dk::Tween::Rotate(holder.Child(0), {0, 0, -65.9f}, 0).SetEase(dk::Ease::Linear);
  KnifeIn(s);
}

// Where the layers land (tools/tables/creaming.json, which the scene's guides
// are laid on): a stack low and tight enough that the whole dessert and the
// bag piping its top stay inside the view.
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::frozen::Cake2, "Done3", 0, 0, &brindle::good_job),
    CakeJump("Done3", "Cake3", landing::frozen::Cake3, "Done4", 1, 1, &brindle::amazing),
    CakeJump("Done4", "Cake4", landing::frozen::Cake4, "Done5", 2, 2, &brindle::amazing_u),
    CakeJump("Done5", "Cake5", landing::frozen::Cake5, "Done2", 3, 3, &brindle::amazing_u,
             &BagAsideThenKnife),
    {.handler = "Done6",
     .next = "Done2",
     .group = -1,
     .hit = 4,
     .reveal = 4,
     .praise = &brindle::amazing_u,
     .extra = &KnifeIn},
    Closing("Done2", 0, 1, 4, &brindle::amazing),
};
}  // namespace

std::span<const CreamPass> FCreaming::Passes() const {
  return kPasses;
}

CreamMember FCreaming::Member() const {
  return {.resetsCount = true};
}

DK_REGISTER_CLASS(FCreaming) {
  c.Looks({"Cake3", "Cake4", "Cake5", "knife2"});
  RegisterCreamingPasses(c);
}

void FCreaming::ScrapingDone() {
  if (dk::ObjectRef bag = Entry(LineDraw, 0, "LineDraw")) bag.SetActive(true);
  if (CreamBowl) CreamBowl.SetActive(true);
  if (dk::ObjectRef last = Entry(ColliderAll, kLastGroup, "ColliderAll")) last.SetActive(true);
}

}  // namespace dk::game
