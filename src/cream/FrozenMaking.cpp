/*
 * Describes the scene's passes as data for MakingFamily, with Done4 both pointing the check at
 * FinalDone and ending the piping itself.
 */
#include "cream/FrozenMaking.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
// The base keeps a pointer to this table, so it must outlive each FrozenMaking.
const MakingMember kFrozen{
    "FrozenMaking",
    {
        {.handler = "Done1", .next = "Done2", .praise = brindle::good_job},
        {.handler = "Done2", .next = "Done3", .praise = brindle::good_job},
        {.handler = "Done3", .next = "Done4", .praise = brindle::fantastic},
        {.handler = "Done4",
         .next = "FinalDone",
         .praise = brindle::fantastic,
         .ends = true,
         .cheers = {brindle::amazing, brindle::particles_1},
         .nextIn = true},
    },
    false,
    false,
};
}  // namespace

FrozenMaking::FrozenMaking() : MakingFamily(kFrozen) {}

DK_REGISTER_CLASS(FrozenMaking) {
  RegisterMaking(c, kFrozen);
}

}  // namespace dk::game
