/*
 * Registers both touch scripts, giving them the same three fields through one template, while each
 * lists the objects its own bite maker finds by name.
 */
#include "eating/EatScript.hpp"

#include "eating/EatScript1.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
template <class T>
void TouchFields(dk::ClassBuilder<T>& c) {
  c.Field("screenPoint", &T::screenPoint).Field("offset", &T::offset).Field("i", &T::i);
}
}  // namespace

DK_REGISTER_CLASS(EatScript) {
  TouchFields(c);
  c.Looks({"eat", "ToppingParentEat", "DepthMask", "Particle"});
}

DK_REGISTER_CLASS(EatScript1) {
  TouchFields(c);
  c.Looks({"DepthMask", "ContainerB"});
}

}  // namespace dk::game
