#include "core/BgSoundScript.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void BgSoundScript::Start() {
  gameObject().DontDestroyOnLoad();
}

DK_REGISTER_CLASS(BgSoundScript) {}

}  // namespace dk::game
