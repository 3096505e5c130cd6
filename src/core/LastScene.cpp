/*
 * Starts the delayed rate prompt as a routine, so the back key is still checked each frame while
 * the prompt waits.
 */
#include "core/LastScene.hpp"

#include "ads/RateUSDailouge.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr float kRatePromptDelay = 3;
}

void LastScene::Start() {
  StartRoutine(RatePrompt());
}

void LastScene::Update() {
  if (input().BackKeyHeld()) dk::LoadScene(dk::ActiveSceneBuildIndex() - 1);
}

dk::Routine LastScene::RatePrompt() {
  co_await dk::Wait(kRatePromptDelay);
  // Looked up after the wait, so a dialog that appears meanwhile is found.
  if (RateUSDailouge* dialog = dk::FindObjectOfType<RateUSDailouge>())
    dialog->ShowCallOut();
  else
    dk::LogWarn("LastScene: the scene has no RateUSDailouge; no rate prompt");
}

DK_REGISTER_CLASS(LastScene) {}

}  // namespace dk::game
