/*
 * Supplies MakingFamily with four passes chained from Done1 to Done4. The constructor and the
 * registration both take kUnicorn, so a changed handler name in the table reaches both.
 */
#include "cream/UnicornMaking.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
const MakingMember kUnicorn{
    "UnicornMaking",
    {
        {.handler = "Done1", .next = "Done2", .praise = brindle::good_job},
        {.handler = "Done2", .next = "Done3", .praise = brindle::good_job},
        {.handler = "Done3", .next = "Done4", .praise = brindle::fantastic},
        {.handler = "Done4", .ends = true, .reveal = brindle::good_job, .earIn = true},
    },
    false,
    false,
};
}  // namespace

UnicornMaking::UnicornMaking() : MakingFamily(kUnicorn) {}

DK_REGISTER_CLASS(UnicornMaking) {
  RegisterMaking(c, kUnicorn);
}

}  // namespace dk::game
