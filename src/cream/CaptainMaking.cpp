/*
 * Lays out the captain cake's making scene as a table of five steps for MakingFamily, and adds a
 * mould step in front of them. Mold fades the cake out and its cut layer in, then slides the mould
 * away. The end of that slide calls One, which switches on the line drawing and the first cream
 * part, so the table's steps follow the mould.
 */
#include "cream/CaptainMaking.hpp"

#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
const MakingMember kCaptain{
    "CaptainMaking",
    {
        {.handler = "Done1", .next = "Done2", .praise = brindle::good_job},
        {.handler = "Done2", .next = "Done3", .praise = brindle::good_job},
        {.handler = "Done3", .next = "Done4", .praise = brindle::fantastic},
        {.handler = "Done4", .next = "Done5", .praise = brindle::fantastic},
        {.handler = "Done5",
         .ends = true,
         .reveal = brindle::good_job,
         .cheers = {brindle::amazing, brindle::particles_1},
         .nextIn = true},
    },
    true,
    true,
};
}  // namespace

CaptainMaking::CaptainMaking() : MakingFamily(kCaptain) {}

void CaptainMaking::Mold() {
  dk::ObjectRef mold = dk::ObjectRef::Find("circle-mold");
  brindle::hit(dk::ObjectRef::Find("layer-cut"));
  dk::Tween::Fade(dk::ObjectRef::Find("Cake2"), 0, 1).SetEase(dk::Ease::Linear);
  dk::Tween::Fade(dk::ObjectRef::Find("layer-cut"), 1, 1).SetEase(dk::Ease::Linear);
  // Button and collider both go off at once, so a second tap cannot start another slide during the
  // 2.2 seconds of delay and movement.
  mold.Get<dk::ToolkitButton>().enabled = false;
  mold.Get<dk::BoxCollider3D>().enabled = false;
  dk::ObjectRef self = gameObject();
  // The callback keeps the object and looks the script up when the slide ends, so nothing is
  // called if the script has gone by then.
  dk::Tween::MoveX(mold, -10.17f, 1).SetDelay(1.2f).SetEase(dk::Ease::Linear).OnComplete([self] {
    if (auto* m = self.GetComponent<CaptainMaking>()) m->One();
  });
}

void CaptainMaking::One() {
  LineDraw.SetActive(true);
  if (!CreamSp.empty()) CreamSp[0].SetActive(true);
}

DK_REGISTER_CLASS(CaptainMaking) {
  RegisterMaking(c, kCaptain);
  c.Looks({"circle-mold", "layer-cut", "Cake2"});
  c.Handler("Mold", &CaptainMaking::Mold).Handler("One", &CaptainMaking::One);
}

}  // namespace dk::game
