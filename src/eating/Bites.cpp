#include "eating/Bites.hpp"

#include "platform/object/World.hpp"

namespace dk::game {

dk::ObjectRef PlaceBite(dk::ObjectRef source, dk::Vec3 at, dk::ObjectRef parent) {
  dk::World* w = dk::World::Current();
  if (!w || !source.Require()) return {};
  if (!parent) parent.Require();  // logs the missing container; the bite stays at the root
  dk::ObjectRef copy = w->Instantiate(source, at, parent);
  copy.SetEulerAngles({0, 0, 0});
  return copy;
}

}  // namespace dk::game
