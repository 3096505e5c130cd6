/*
 * A shared hint-and-next scene that also zeroes GameManager's particle count on entry and can add
 * a wobble to its own object.
 */
#include "core/SceneOne.hpp"

#include "feedback/Rotstion.hpp"
#include "game/GameManager.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr PlainStep kStep{PlainStep::Hint::MoveY, {0.83f, 0, 0}, 0.5f, "Click", true, -1};
}

SceneOne::SceneOne() : PlainChainScene(kStep) {}

void SceneOne::Start() {
  PlainChainScene::Start();
  GameManager::Instance().particle = 0;
}

void SceneOne::Rotation() {
  // A second wobble on top of the first would only fight it.
  if (gameObject().GetComponent<Rotstion>()) return;
  gameObject().AddComponent<Rotstion>();
}

DK_REGISTER_CLASS(SceneOne) {
  // The music names are optional because this row quiets the music, which is absent when the scene
  // starts on its own.
  c.Looks({"hand", "Click"}).LooksIfPresent({"BGSound1", "BGSound2"});
  c.Handler("Next", &SceneOne::Next).Handler("Rotation", &SceneOne::Rotation);
}

}  // namespace dk::game
