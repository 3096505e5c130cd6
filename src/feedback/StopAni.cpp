/*
 * Ends the use of a kit item: the four handlers, registered by name, all run UseKitItem.
 */
#include "feedback/StopAni.hpp"

#include "feedback/brindle.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

using brindle_namespace::brindle;

void StopAni::UseKitItem() {
  // The hit effect reads the item's position, so it has to run before the item is destroyed.
  brindle::hit(gameObject());
  gameObject().Destroy();
}
void StopAni::StopKit() {
  UseKitItem();
}
void StopAni::StopsmallKit() {
  UseKitItem();
}
void StopAni::StopLips() {
  UseKitItem();
}
void StopAni::StopNail() {
  UseKitItem();
}

DK_REGISTER_CLASS(StopAni) {
  c.Looks(brindle::LookupNames());
  c.Field("NextBtn", &StopAni::NextBtn);
  c.Handler("StopKit", &StopAni::StopKit)
      .Handler("StopsmallKit", &StopAni::StopsmallKit)
      .Handler("StopLips", &StopAni::StopLips)
      .Handler("StopNail", &StopAni::StopNail);
}

}  // namespace dk::game
