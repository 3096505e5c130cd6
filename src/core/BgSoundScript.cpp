#include "core/BgSoundScript.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void BgSoundScript::Start() {
  gameObject().DontDestroyOnLoad();
  // The menu plays the first copy (the first match by name); later ones only pile up.
  if (HasEarlierSurvivor()) gameObject().Destroy();
}

DK_REGISTER_CLASS(BgSoundScript) {}

}  // namespace dk::game
