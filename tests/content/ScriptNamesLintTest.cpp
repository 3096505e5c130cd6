// The names lint: every object name a script looks up by name (as its
// class registration lists them) exists in each shipped scene that uses the
// script, counting the objects that survive from the main menu.
#include <gtest/gtest.h>

#include <set>

#include "content/ShippedHost.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::test {
namespace {

TEST(ScriptNamesLint, EveryLookedUpNameExistsInTheScenesThatUseTheScript) {
  ContentStore store(ShippedContent());
  auto order = store.LoadBuildOrder();
  ASSERT_FALSE(order.empty());
  for (const std::string& scene : store.AllSceneFiles()) {
    auto shipped = ShippedHost();
    Host& host = *shipped;
    // Every run starts at the menu, whose survivors count for later scenes.
    host.LoadSceneNow(order.front());
    host.RunFrames(2, 1.0f / 60);
    if (scene != order.front()) host.LoadSceneNow(scene);

    std::set<const ClassInfo*> classes;
    for (Behaviour* b : host.world().Behaviours())
      if (b && b->classInfo()) classes.insert(b->classInfo());
    for (const ClassInfo* cls : classes)
      for (const std::string& name : cls->looks)
        EXPECT_TRUE(ObjectRef::Find(name).IsValid())
            << "scene " << scene << ": " << cls->name << " looks up \"" << name << "\"";
  }
}

}  // namespace
}  // namespace dk::test
