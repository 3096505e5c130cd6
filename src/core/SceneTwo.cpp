/*
 * Supplies only a row: the hand slides to x -0.5, and next leads to destination 3.
 */
#include "core/SceneTwo.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr PlainStep kStep{PlainStep::Hint::MoveX, {-0.5f, 0, 0}, 1.0f, "Click", false, 3};
}

SceneTwo::SceneTwo() : PlainChainScene(kStep) {}

DK_REGISTER_CLASS(SceneTwo) {
  c.Looks({"hand", "Click"});
  c.Handler("Next", &SceneTwo::Next);
}

}  // namespace dk::game
