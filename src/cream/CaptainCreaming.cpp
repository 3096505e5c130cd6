#include "cream/CaptainCreaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
// Done3 hands over to the second bag, so its pass is pointed on that bag's
// tip (CompleteCheck1); the last pass points nowhere, nothing follows it.
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::captain::Cake2, "Done3", 0, 0, &brindle::good_job),
    HandOver("Done3", "Done4", &brindle::amazing),
    SecondBag("Done4", 2, "Done5", &brindle::fantastic),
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
  return SuperManRoutine(true, landing::captain::superman);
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
