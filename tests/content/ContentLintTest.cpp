// The content lint: every shipped scene file loads cleanly, the build order
// names only scenes that exist, and loading leaves no missing-object lines.
#include <gtest/gtest.h>

#include <set>

#include "content/ShippedHost.hpp"

namespace dk::test {
namespace {

TEST(ContentLint, BuildOrderNamesExistingScenesOnce) {
  ContentStore store(ShippedContent());
  auto order = store.LoadBuildOrder();
  std::set<std::string> seen;
  for (auto& s : order) {
    EXPECT_TRUE(store.SceneExists(s)) << "build order names a missing scene: " << s;
    EXPECT_TRUE(seen.insert(s).second) << "listed twice: " << s;
  }
}

TEST(ContentLint, EverySceneFileLoadsAndRunsAFrameCleanly) {
  ContentStore store(ShippedContent());
  for (const std::string& scene : store.AllSceneFiles()) {
    auto shipped = ShippedHost();
    Host& host = *shipped;
    try {
      host.LoadSceneNow(scene);
    } catch (const ContentError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    host.RunFrames(3, 1.0f / 60);
    for (const auto& e : host.log().Entries()) {
      EXPECT_EQ(e.text.rfind("missing object", 0), std::string::npos) << scene << ": " << e.text;
      EXPECT_NE(e.level, LogLevel::Error) << scene << ": " << e.text;
    }
  }
}

}  // namespace
}  // namespace dk::test
