/*
 * Adds one step to the shared hint-and-next scene: entry zeroes two GameManager counters.
 */
#include "core/SceneFour.hpp"

#include "game/GameManager.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr PlainStep kStep{PlainStep::Hint::MoveY, {0.57f, 0, 0}, 1.0f, "Click", false, 5};
}

SceneFour::SceneFour() : PlainChainScene(kStep) {}

void SceneFour::Start() {
  PlainChainScene::Start();
  GameManager& gm = GameManager::Instance();
  // GameManager is shared between scenes, so values from an earlier visit could otherwise carry
  // over.
  gm.CountRay = 0;
  gm.Raycast = 0;
}

DK_REGISTER_CLASS(SceneFour) {
  c.Looks({"hand", "Click"});
  c.Handler("Next", &SceneFour::Next);
}

}  // namespace dk::game
