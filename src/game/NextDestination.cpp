// Puts the destination code back to its start-of-run value for a new run.
#include "game/NextDestination.hpp"

#include "platform/base/ProcessState.hpp"

namespace dk::game {
namespace {

[[maybe_unused]] const bool kReset = dk::RegisterProcessReset([] { NextDestination::code = 0; });

}  // namespace
}  // namespace dk::game
