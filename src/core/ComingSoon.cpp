/*
 * Hands the click feedback to HomeRoutine as a function and returns that routine as its own,
 * keeping no state.
 */
#include "core/ComingSoon.hpp"

#include "feedback/brindle.hpp"
#include "game/SceneFlow.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

dk::Routine ComingSoon::home() {
  return HomeRoutine(brindle_namespace::brindle::click);
}

DK_REGISTER_CLASS(ComingSoon) {
  c.Looks(brindle_namespace::brindle::LookupNames());
  c.Handler("home", &ComingSoon::home);
}

}  // namespace dk::game
