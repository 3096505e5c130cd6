#include "cream/Creaming.hpp"

#include "feedback/brindle.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr CreamPass kPasses[] = {
    {.handler = "Done1",
     .cake = "Cake2",
     .cakeTo = {-0.62f, -0.16f, 0},
     .next = "Done2",
     .group = 0,
     .hit = 0,
     .reveal = 0,
     .praise = &brindle::good_job},
    {.handler = "Done2",
     .wipe = false,
     .hit = 1,
     .reveal = 1,
     .praise = &brindle::amazing,
     .finish = true,
     .celebrate = &brindle::particles_1,
     .nextX = 2.2f,
     .nextDelay = 0.2f},
};
}  // namespace

std::span<const CreamPass> Creaming::Passes() const {
  return kPasses;
}

DK_REGISTER_CLASS(Creaming) {
  RegisterCreamingPasses(c);
}

}  // namespace dk::game
