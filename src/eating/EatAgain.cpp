/*
 * Makes the dessert whole by removing the masks that hide it, and brings back the album camera
 * that FinalScene's bites hide.
 */
#include "eating/AlbumCamera.hpp"
#include "feedback/brindle.hpp"
#include "game/EndScreens.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk::game {

void EatAgain() {
  brindle_namespace::brindle::particles_2();
  brindle_namespace::brindle::click();
  dk::ObjectRef::Find("ToppingParentEat").DestroyChildren();
  if (AlbumCamera* cam = FindAlbumCamera()) cam->Show();
}

}  // namespace dk::game
