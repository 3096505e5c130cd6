/*
 * Supplies CreamingFamily with a fixed table of two passes, where Done1 points the check at Done2
 * and Done2 closes the creaming.
 */
#include "cream/Creaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", {-0.62f, -0.16f, 0}, "Done2", 0, 0, &brindle::good_job),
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
