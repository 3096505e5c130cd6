#include "cream/SCreaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
constexpr int kNextCode = 13;

// Done3 hands over to the second bag, so its pass is pointed on that bag's
// tip (CompleteCheck1). Done9 and Done2 run only if content sends them.
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::superhero::Cake2, "Done3", 0, 0, &brindle::good_job),
    HandOver("Done3", "Done4", &brindle::amazing),
    SecondBag("Done4", 2, "Done5", &brindle::fantastic),
    SecondBag("Done5", 3, "Done6", &brindle::outstanding),
    SecondBag("Done6", 4, "Done7", &brindle::nice),
    SecondBag("Done7", 5, "Done8", &brindle::very_good),
    Closing("Done8", 1, 7, 6, &brindle::amazing_u),
    Closing("Done9", 1, 7, 7, &brindle::amazing, "Last"),
    Closing("Done2", 0, 1, 4, &brindle::amazing),
};
}  // namespace

std::span<const CreamPass> SCreaming::Passes() const {
  return kPasses;
}

CreamMember SCreaming::Member() const {
  return {.resetsCount = true, .nextCode = kNextCode};
}

DK_REGISTER_CLASS(SCreaming) {
  RegisterCreamingPasses(c);
}

}  // namespace dk::game
