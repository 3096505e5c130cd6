#include "cream/CaptainCreaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
// Done3 hands over to the second bag, so its pass is pointed on that bag's
// tip (CompleteCheck1); the last pass points nowhere, nothing follows it.
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", {-0.75f, -0.62f, 0}, "Done3", 0, 0, &brindle::good_job),
    {.handler = "Done3",
     .hideFirst = 0,
     .next = "Done4",
     .group = 1,
     .checkBag = 1,
     .hit = 1,
     .reveal = 1,
     .praise = &brindle::amazing,
     .swapTo = 1,
     .showPart = 2},
    {.handler = "Done4",
     .bag = 1,
     .hideFirst = 1,
     .flyOff = true,
     .next = "Done5",
     .group = 2,
     .hit = 2,
     .reveal = 2,
     .praise = &brindle::fantastic,
     .showPart = 3},
    {.handler = "Done5",
     .bag = 1,
     .hideFirst = 2,
     .flyOff = true,
     .hit = 3,
     .reveal = 3,
     .praise = &brindle::outstanding,
     .celebrate = &brindle::particles_1,
     .nextX = 2.4f,
     .nextDelay = 1},
};
}  // namespace

std::span<const CreamPass> CaptainCreaming::Passes() const {
  return kPasses;
}

dk::Routine CaptainCreaming::SuperMan() {
  return SuperManRoutine(true, {-0.71f, -0.31f, 0});
}

CreamMember CaptainCreaming::Member() const {
  return {.resetsCount = true};
}

DK_REGISTER_CLASS(CaptainCreaming) {
  c.Looks({"superman"});
  RegisterCreamingPasses(c);
  c.Handler("SuperMan", &CaptainCreaming::SuperMan);
}

}  // namespace dk::game
