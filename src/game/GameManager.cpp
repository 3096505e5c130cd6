#include "game/GameManager.hpp"

#include "platform/base/ProcessState.hpp"

namespace dk::game {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives until the process ends
  return *instance;
}

// A new run of the game (the bot's restart) starts from zero values again.
struct GameManagerRunReset {
  static void Reset() {
    if (GameManager::instance) *GameManager::instance = GameManager();
  }
};

namespace {
[[maybe_unused]] const bool kReset = dk::RegisterProcessReset(&GameManagerRunReset::Reset);
}

}  // namespace dk::game
