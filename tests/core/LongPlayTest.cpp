// Long play, as the monkey plays the loading screen: it hands over to the
// menu, which is entered again and again. What a frame works through stays
// the same size however long the run, and the run's log and scene history
// keep only their recent part.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"

namespace dk::test {
namespace {

TEST(LongPlay, EnteringTheMenuAgainAndAgainKeepsEachFrameTheSameSize) {
  GameRun run("LoadingScene", {}, "shipped");
  auto visitTheMenu = [&] {
    EXPECT_TRUE(run.UntilScene("MainMenu", 10));
    run.Frames(2);
    run.host.LoadSceneNow("LoadingScene");
    run.Frames(1);
  };
  visitTheMenu();
  const size_t objects = run.host.world().ObjectCount();
  const size_t scripts = run.host.world().Behaviours().size();
  const int kVisits = 40;
  for (int i = 0; i < kVisits; ++i) visitTheMenu();
  EXPECT_EQ(run.host.world().ObjectCount(), objects) << "objects kept across loads pile up";
  EXPECT_EQ(run.host.world().Behaviours().size(), scripts);
  EXPECT_TRUE(ObjectRef::Find("BGSound1").Get<AudioSource>().isPlaying()) << "the music goes on";
  EXPECT_EQ(run.host.sceneLoads(), 2u * (kVisits + 1) + 1);
  EXPECT_EQ(run.host.sceneHistory().size(), Host::kMaxSceneHistory);
  EXPECT_EQ(run.host.sceneHistory().back(), "LoadingScene");
}

TEST(LongPlay, TheLogKeepsTheRecentLinesAndCountsEveryOne) {
  Log log;
  log.echo = false;
  log.Write(LogLevel::Info, "start");
  EXPECT_EQ(log.Count("tick"), 0);
  const size_t n = Log::kMaxLines + 5000;
  for (size_t i = 0; i < n; ++i)
    log.Write(LogLevel::Info, i % 2 ? "tick" : "tock " + std::to_string(i));
  EXPECT_EQ(log.Entries().size(), Log::kMaxLines);
  EXPECT_EQ(log.Written(), n + 1);
  EXPECT_EQ(log.Count("tick"), int(n / 2)) << "counted as written, dropped or not";
  EXPECT_EQ(log.Line(0), nullptr) << "the oldest lines are gone";
  EXPECT_FALSE(log.Contains("start"));
  ASSERT_NE(log.Line(n), nullptr);
  EXPECT_EQ(log.Line(n)->text, "tick");
  EXPECT_EQ(log.Line(n - Log::kMaxLines + 1)->text, log.Entries().front().text);
}

}  // namespace
}  // namespace dk::test
