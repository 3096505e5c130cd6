#include "core/DoNotDest.hpp"

#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void DoNotDest::Start() {
  gameObject().DontDestroyOnLoad();
  // Each entry to the menu brings another copy; the first already goes home,
  // and copies kept for ever would make every frame longer.
  if (HasEarlierSurvivor()) gameObject().Destroy();
}

void DoNotDest::Update() {
  if (!dk::Input::Current().BackKeyDown()) return;
  if (dk::ActiveSceneBuildIndex() > 0) {
    dk::SetTimeScale(1);
    dk::LoadScene(0);
  }
}

DK_REGISTER_CLASS(DoNotDest) {}

}  // namespace dk::game
