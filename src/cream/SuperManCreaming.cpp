/*
 * Describes the scene as a table of four passes linked by handler names, Done1 to Done3 to Done4
 * to Done5, and hands it to the creaming family through Passes and Member. Done5 names no
 * successor; it finishes the chain and runs HeroMovesIn as its extra step.
 */
#include "cream/SuperManCreaming.hpp"

#include "feedback/brindle.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
// The parameter goes unused but is needed to fit the `extra` slot of a pass.
void HeroMovesIn(CreamingFamily&) {
  dk::Tween::Move(dk::ObjectRef::Find("superman"), {1.94f, -2.24f, 0}, 1)
      .SetEase(dk::Ease::InBack)
      .SetDelay(0.2f);
}

// Done4 hands over to the second bag, whose tip carries its own check.
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::superman::Cake2, "Done3", 0, 0, &brindle::good_job),
    CakeJump("Done3", "Cake3", landing::superman::Cake3, "Done4", 1, 1, &brindle::good_job),
    {.handler = "Done4",
     .hideFirst = 0,
     .next = "Done5",
     .group = 2,
     .checkBag = 1,
     .hit = 2,
     .reveal = 2,
     .praise = &brindle::amazing,
     .swapTo = 1,
     .showPart = 3},
    {.handler = "Done5",
     .bag = 1,
     .wipe = false,
     .hit = 3,
     .reveal = 3,
     .praise = &brindle::amazing,
     .finish = true,
     .celebrate = &brindle::particles_3,
     .extra = &HeroMovesIn,
     .log = "Last"},
};
}  // namespace

std::span<const CreamPass> SuperManCreaming::Passes() const {
  return kPasses;
}

dk::Routine SuperManCreaming::SuperMan() {
  return SuperManRoutine(false, landing::superman::superman);
}

CreamMember SuperManCreaming::Member() const {
  return {.resetsCount = true};
}

DK_REGISTER_CLASS(SuperManCreaming) {
  // Cake3 is named in the pass table and superman in HeroMovesIn, so renaming either there means
  // changing it here too.
  c.Looks({"Cake3", "superman"});
  RegisterCreamingPasses(c);
  c.Handler("SuperMan", &SuperManCreaming::SuperMan);
}

}  // namespace dk::game
