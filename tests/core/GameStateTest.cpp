// The shared game-state record: one instance, zero at the start of a run,
// untouched by scene loads.
#include <gtest/gtest.h>

#include "core/GameTestHost.hpp"
#include "core/LoadingScene.hpp"
#include "game/GameManager.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

TEST(GameState, OneRecordThatKeepsItsValuesAcrossLoadsAndStartsAtZeroEachRun) {
  {
    GameRun run("MainMenu");
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(&gm, &GameManager::Instance());
    EXPECT_EQ(gm.Count, 0);
    EXPECT_EQ(gm.AdsManager, 0);
    EXPECT_FALSE(gm.cookiesmould);
    EXPECT_EQ(gm.old_pos, (Vec3{0, 0, 0}));
    gm.Count = 4;
    gm.old_pos = {1, 2, 3};
    gm.AdsManager = 2;
    LoadingScene::SceneNumber = 7;
    LoadScene("Kitchen");
    run.Frames(2);
    ASSERT_EQ(run.host.activeScene(), "Kitchen");
    EXPECT_EQ(GameManager::Instance().Count, 4);
    EXPECT_EQ(GameManager::Instance().old_pos, (Vec3{1, 2, 3}));
    EXPECT_EQ(GameManager::Instance().AdsManager, 2);
  }
  GameRun next("MainMenu");  // a new launch
  EXPECT_EQ(GameManager::Instance().Count, 0);
  EXPECT_EQ(GameManager::Instance().AdsManager, 0);
  EXPECT_EQ(LoadingScene::SceneNumber, 0);
}

}  // namespace
}  // namespace dk::test
