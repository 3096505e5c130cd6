/*
 * Raises the cookie flag on the shared GameManager when the scene's object wakes.
 */
#include "cream/CookieLine.hpp"

#include "game/GameManager.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void CookieLine::Awake() {
  GameManager::Instance().cookiesmould = true;
}

DK_REGISTER_CLASS(CookieLine) {}

}  // namespace dk::game
