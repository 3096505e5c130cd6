#include "core/BgSoundScript.hpp"

#include "platform/script/ClassInfo.hpp"

void BgSoundScript::Start() {
  gameObject().DontDestroyOnLoad();
}

DK_REGISTER_CLASS(BgSoundScript) {}
