/*
 * Sets the shared GameManager.Count back to zero when the script starts.
 */
#include "feedback/BoxDecoration.hpp"

#include "game/GameManager.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void BoxDecoration::Start() {
  GameManager::Instance().Count = 0;
}

DK_REGISTER_CLASS(BoxDecoration) {}

}  // namespace dk::game
