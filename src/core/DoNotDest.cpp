/*
 * Keeps its object across scene loads and makes the back key load scene 0 from any later scene.
 */
#include "core/DoNotDest.hpp"

#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void DoNotDest::Start() {
  gameObject().DontDestroyOnLoad();
}

void DoNotDest::Update() {
  if (!input().BackKeyDown()) return;
  if (dk::ActiveSceneBuildIndex() > 0) {
    // Set before the load, so a paused scene does not leave the menu frozen.
    dk::SetTimeScale(1);
    dk::LoadScene(0);
  }
}

DK_REGISTER_CLASS(DoNotDest) {}

}  // namespace dk::game
