/*
 * Supplies the two-row pass table that the shared creaming code runs: the first pass points the
 * check at Done2, and the closing row ends the chain.
 */
#include "cream/Creaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::unicorn::Cake2, "Done2", 0, 0, &brindle::good_job),
    Closing("Done2", 0, 1, 1, &brindle::amazing),
};
}  // namespace

std::span<const CreamPass> Creaming::Passes() const {
  return kPasses;
}

DK_REGISTER_CLASS(Creaming) {
  RegisterCreamingPasses(c);
}

}  // namespace dk::game
