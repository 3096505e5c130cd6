/*
 * Places one silent bite mask at the given point, keeps that point in the two registered fields,
 * and hides the album camera until something shows it again.
 */
#include "eating/EatRect1.hpp"

#include "eating/AlbumCamera.hpp"
#include "eating/Bites.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void EatRect1::AddMask(float x, float y) {
  xay = x;
  yay = y;
  PlaceBite(dk::ObjectRef::Find("DepthMask"), {x, y, 0}, dk::ObjectRef::Find("ContainerB"));
  if (AlbumCamera* cam = FindAlbumCamera()) cam->Hide();  // a photo shows the whole dessert
}

DK_REGISTER_CLASS(EatRect1) {
  c.Looks({"DepthMask", "ContainerB"});
  c.Field("xay", &EatRect1::xay).Field("yay", &EatRect1::yay);
}

}  // namespace dk::game
