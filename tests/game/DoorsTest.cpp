// The doors between the kitchen folders: the class names steps give and take
// drags by, and the owners named in a missed door, are classes the registry
// knows; a missed door is reported as the owner's missing component.
#include <gtest/gtest.h>

#include "game/Doors.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

TEST(Doors, TheClassNamesTheStepsUseAreRegistered) {
  for (const char* name :
       {"Drag", "BFDrag", "FancyDrag1", "FancyDrag2", "EatRect", "RaycastCheck6", "RayCastCount"})
    EXPECT_NE(ClassRegistry::Get().Find(name), nullptr) << name;
}

TEST(Doors, AMissedDoorIsTheOwnersMissingComponent) {
  TestHost t;
  ObjectRef shape = t.host.world().Create("Shape");
  EXPECT_EQ(game::DoorOn<game::BiteArea>(shape, "EatRect"), nullptr);
  EXPECT_TRUE(t.host.log().ContainsSubstring("missing component EatRect on \"Shape\""));

  game::AddDrag(shape, "Drag");
  EXPECT_EQ(shape.Get()->components.size(), 1u);
  game::RemoveDrag(shape, "BFDrag");
  EXPECT_FALSE(shape.Get()->components.front()->IsBeingDestroyed()) << "only the named drag goes";
  game::RemoveDrag(shape, "Drag");
  EXPECT_TRUE(shape.Get()->components.front()->IsBeingDestroyed());
}

}  // namespace
}  // namespace dk::test
