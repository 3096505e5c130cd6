// StopAni's dough handler of the moulding scene, kept beside the Moulding
// record it changes: the rolled dough gives way to the sheet and the mould.
#include "cream/Moulding.hpp"
#include "feedback/StopAni.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

using brindle_namespace::brindle;

void StopAni::StopDough() {
  dk::ObjectRef::Find("rolling-pil").Destroy();
  dk::ObjectRef::Find("Dough").Get<dk::Animator>().enabled = false;
  dk::ObjectRef::Find("LoadingBar").Destroy();
  if (Moulding* m = dk::FindObjectOfType<Moulding>()) {
    if (dk::ObjectRef* ball = ContentAt(m->PortionII, 0, "Moulding.PortionII"))
      ball->SetActive(false);
    for (int i = 0; i < 2; ++i)
      if (dk::ObjectRef* p = ContentAt(m->PortionIII, i, "Moulding.PortionIII")) p->SetActive(true);
  } else {
    dk::LogWarn("StopDough: the scene has no Moulding; the dough portions stay");
  }
  brindle::particles_1();
  brindle::good_job();
}

DK_EXTEND_CLASS(StopAni, Dough) {
  // "rolling-pil", "Dough" and "LoadingBar" are needed only where the dough
  // animation raises this event, so they are not names of every StopAni scene.
  c.Handler("StopDough", &StopAni::StopDough);
}

}  // namespace dk::game
