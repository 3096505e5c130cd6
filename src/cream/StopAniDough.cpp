// The flour and dough handlers of StopAni: the flour spreads and is used up,
// the dough is rolled. The cookie scene (GameManager.cookiesmould) works on
// its own objects and CookiesMoulding's portions (StopDoughCookies); any
// other dough scene on the objects of its Moulding (StopDough).
#include "cream/CookiesMoulding.hpp"
#include "cream/Moulding.hpp"
#include "feedback/StopAni.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kFlourFadeSeconds = 3;

void SetPortion(std::vector<dk::ObjectRef>& portions, long i, bool on, const char* list) {
  if (dk::ObjectRef* o = ContentAt(portions, i, list)) o->SetActive(on);
}

// The scene's script of class T, or a warning that the dough step needs it.
template <class T>
T* SceneScript(const char* name) {
  if (T* t = dk::FindObjectOfType<T>()) return t;
  dk::LogWarn(std::string("StopAni: no ") + name + " in the scene; the dough step is skipped");
  return nullptr;
}

// The rolling is over: the pin and the progress bar go, the dough stops.
void EndRolling() {
  dk::ObjectRef::Find("rolling-pil").Destroy();
  dk::ObjectRef::Find("Dough").Get<dk::Animator>().enabled = false;
  dk::ObjectRef::Find("LoadingBar").Destroy();
}
}  // namespace

void StopAni::FloorEnable() {
  dk::ObjectRef flour;
  if (GameManager::Instance().cookiesmould) {
    flour = dk::ObjectRef::Find("flour-on-table");
  } else if (Moulding* m = SceneScript<Moulding>("Moulding")) {
    flour = m->FloorTable;
  }
  dk::Tween::Fade(flour, 1, kFlourFadeSeconds);
}

void StopAni::KillFloor() {
  if (GameManager::Instance().cookiesmould) {
    dk::Tween::MoveX(dk::ObjectRef::Find("rolling-pil"), 0, 1).SetEase(dk::Ease::OutBack);
    if (CookiesMoulding* c = SceneScript<CookiesMoulding>("CookiesMoulding"))
      SetPortion(c->PortionI, 0, true, "CookiesMoulding.PortionI");
    dk::ObjectRef::Find("Floor").Destroy();
    return;
  }
  if (Moulding* m = SceneScript<Moulding>("Moulding")) {
    SetPortion(m->PortionII, 0, true, "Moulding.PortionII");
    SetPortion(m->PortionII, 1, true, "Moulding.PortionII");
    m->Floor.Destroy();
  }
}

void StopAni::StopDough() {
  EndRolling();
  if (Moulding* m = SceneScript<Moulding>("Moulding")) {
    SetPortion(m->PortionII, 0, false, "Moulding.PortionII");
    for (int i = 0; i < 2; ++i) SetPortion(m->PortionIII, i, true, "Moulding.PortionIII");
  }
  brindle::particles_1();
  brindle::good_job();
}

void StopAni::StopDoughCookies() {
  EndRolling();
  brindle::amazing();
  brindle::particles_1();
  if (CookiesMoulding* c = SceneScript<CookiesMoulding>("CookiesMoulding")) {
    SetPortion(c->PortionI, 0, false, "CookiesMoulding.PortionI");
    SetPortion(c->PortionI, 1, true, "CookiesMoulding.PortionI");
    SetPortion(c->PortionI, 2, true, "CookiesMoulding.PortionI");
  }
}

DK_EXTEND_CLASS(StopAni, Dough) {
  // StopAni also serves scenes without a dough step, so these are not
  // demanded of every scene that holds it.
  c.LooksIfPresent({"flour-on-table", "rolling-pil", "Floor", "Dough", "LoadingBar"});
  c.Handler("FloorEnable", &StopAni::FloorEnable)
      .Handler("KillFloor", &StopAni::KillFloor)
      .Handler("StopDough", &StopAni::StopDough)
      .Handler("StopDoughCookies", &StopAni::StopDoughCookies);
}

}  // namespace dk::game
