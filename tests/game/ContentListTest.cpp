// Lists filled by content: a short list is reported once per list and index
// in a scene visit and the step skips the entry instead of reading past the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTestHost.hpp"
#include "game/ContentList.hpp"

namespace dk::test {
namespace {

TEST(ContentList, ShortListIsReportedOncePerIndexAndSkipped) {
  GameRun run("");
  std::vector<std::string> bowls{"a", "b"};
  ASSERT_NE(ContentAt(bowls, 1, "Test.bowls"), nullptr);
  EXPECT_EQ(*ContentAt(bowls, 1, "Test.bowls"), "b");
  EXPECT_EQ(ContentAt(bowls, 3, "Test.bowls"), nullptr);
  EXPECT_EQ(ContentAt(bowls, 3, "Test.bowls"), nullptr);
  EXPECT_EQ(ContentAt(bowls, -1, "Test.bowls"), nullptr);
  const std::string line = "\"Test.bowls\" has no entry 3; skipped";
  EXPECT_EQ(run.host.log().Count(line), 1);
  EXPECT_EQ(run.host.log().Count("\"Test.bowls\" has no entry -1; skipped"), 1);

  std::vector<ObjectRef> parts;
  EXPECT_FALSE(ContentRef(parts, 0, "Test.parts")) << "a short handle list gives an empty handle";
  EXPECT_EQ(run.host.log().Count("\"Test.parts\" has no entry 0; skipped"), 1);

  run.host.LoadSceneNow("MainMenu");
  EXPECT_EQ(ContentAt(bowls, 3, "Test.bowls"), nullptr);
  EXPECT_EQ(run.host.log().Count(line), 2) << "a new scene visit reports again";

  GameRun next("");
  EXPECT_EQ(ContentAt(bowls, 3, "Test.bowls"), nullptr);
  EXPECT_EQ(next.host.log().Count(line), 1) << "a new run reports again";
}

}  // namespace
}  // namespace dk::test
