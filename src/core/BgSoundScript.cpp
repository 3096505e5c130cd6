#include "core/BgSoundScript.hpp"

#include "platform/script/ClassInfo.hpp"

void BgSoundScript::Start() {
  gameObject().DontDestroyOnLoad();
  // The menu plays the first copy (the first match by name); later ones only pile up.
  if (HasEarlierSurvivor()) gameObject().Destroy();
}

DK_REGISTER_CLASS(BgSoundScript) {}
