/*
 * Plays the cookie tray's trip through the oven in two taps and a way out. DoorBtn opens the door
 * and, once the tray has slid up, enables the tray's button; PotBtn then runs everything else as
 * one long routine, from the hop to the next button. The door opens and shuts by swapping its
 * sprite. Tweens run on their own, so each wait has to outlast the moves started before it.
 */
#include "baking/CookingBaking.hpp"

#include <string>

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/SceneFlow.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
#include "baking/CookieTray.inl"
constexpr float kBakeSeconds = 5;
constexpr float kClickPause = 0.5f;

// An index the list does not have is skipped, so a scene may leave out a hint hand.
void SetActive(const std::vector<dk::ObjectRef>& list, long i, bool on, const char* field) {
  if (const dk::ObjectRef* o = ContentAt(list, i, field)) o->SetActive(on);
}

void SetButton(dk::ObjectRef o, bool on) {
  o.Get<dk::ToolkitButton>().enabled = on;
}

dk::ObjectRef DoorPanel(dk::ObjectRef oven) {
  return oven.Child(0);
}

// If the list has no such picture, the door keeps the one it shows.
void SetDoor(dk::ObjectRef oven, const std::vector<std::string>& doors, long i) {
  if (const std::string* s = ContentAt(doors, i, "CookingBaking.Doors"))
    DoorPanel(oven).Get<dk::SpriteRenderer>().sprite = *s;
}

// The emitter and its sound, started or stopped together.
void Effect(const std::vector<dk::ObjectRef>& effects, long i, bool play) {
  const dk::ObjectRef* o = ContentAt(effects, i, "CookingBaking.Effects");
  if (!o) return;
  if (play) {
    o->Get<dk::ParticleEmitter>().Play();
    o->Get<dk::AudioSource>().Play();
  } else {
    o->Get<dk::ParticleEmitter>().Stop();
    o->Get<dk::AudioSource>().Stop();
  }
}
}  // namespace

dk::Routine CookingBaking::DoorBtn() {
  SetActive(Hands, 0, false, "CookingBaking.Hands");
  SetActive(Hands, 1, true, "CookingBaking.Hands");
  brindle::click();
  brindle::hit(DoorObj);
  SetButton(DoorObj, false);
  SetDoor(DoorObj, Doors, 0);
  dk::Tween::MoveX(POTOBJ, -0.46f, 1).SetEase(dk::Ease::OutBack);
  // The tray takes taps only after its slide is over, so its hop starts from rest.
  co_await dk::Wait(1);
  SetButton(POTOBJ, true);
}

// The waits add up to 2 + 2 + 5 + 1 = 10 s from the tap to the praise. The next button starts 1 s
// later and is in place at about 12 s.
dk::Routine CookingBaking::PotBtn() {
  SetActive(Hands, 1, false, "CookingBaking.Hands");
  brindle::click();
  brindle::hit(POTOBJ);
  SetButton(POTOBJ, false);
  dk::Tween::Jump(POTOBJ, {-0.44f, 0.56f, 0}, 1, 1, 1).SetEase(dk::Ease::OutBack);
  dk::Tween::Scale(POTOBJ, dk::Vec3{1, 1, 0}, 1).SetEase(dk::Ease::InBack);
  co_await dk::Wait(2);

  // Done after the hop and before the oven moves, so the tray travels with the oven.
  POTOBJ.SetParent(DoorObj);
  DoorPanel(DoorObj).Get<dk::SpriteRenderer>().sortingOrder = 10;
  SetDoor(DoorObj, Doors, 1);
  dk::Tween::MoveY(DoorObj, -0.24f, 1).SetEase(dk::Ease::InBack).SetDelay(0.5f);
  // The oven's move ends at 0.5 + 1 = 1.5 s, which leaves half a second of rest before the heat
  // starts.
  co_await dk::Wait(2);

  Effect(Effects, 0, true);
  bar.SetActive(true);
  dk::Tween::MoveX(dk::ObjectRef::Find("BarMask"), 3.94f, kBakeSeconds).SetEase(dk::Ease::Linear);
  co_await dk::Wait(kBakeSeconds);

  // Swapped while the door still shows its closed picture; the open one is set a few lines below.
  // Without an entry the cookies keep their old sprite and the sequence goes on.
  if (const std::string* baked = ContentAt(PotChange, 0, "CookingBaking.PotChange"))
    dk::ObjectRef::Find("shape-1").Get<dk::SpriteRenderer>().sprite = *baked;
  bar.SetActive(false);
  dk::Tween::MoveY(DoorObj, 1.2f, 0.5f).SetEase(dk::Ease::InBack).SetDelay(0.5f);
  SetDoor(DoorObj, Doors, 0);
  // Covers the oven's move, 0.5 s of delay plus 0.5 s, so the tray, still its child, leaves an
  // oven at rest.
  co_await dk::Wait(1);

  Effect(Effects, 0, false);
  Effect(Effects, 1, true);
  brindle::amazing();
  brindle::particles_1();
  DoorPanel(DoorObj).Get<dk::SpriteRenderer>().sortingOrder = 1;
  dk::Tween::Move(POTOBJ, {0, -2.05f, 0}, 0.5f).SetEase(dk::Ease::InBack).SetDelay(0.5f);
  // The delay equals the end of the tray's move, so it grows only once it has arrived.
  dk::Tween::Scale(POTOBJ, dk::Vec3{kTrayScale, kTrayScale, 0}, 1)
      .SetEase(dk::Ease::InBack)
      .SetDelay(1);
  // The tray is out: bring the way on, as the pot oven does.
  dk::Tween::MoveX(dk::ObjectRef::Find("Next"), 2.2f, 1).SetEase(dk::Ease::InBack).SetDelay(1);
}

dk::Routine CookingBaking::Next1() {
  brindle::click();
  // Leaves half a second for the click feedback before the scene is left.
  co_await dk::Wait(kClickPause);
  AdvanceByBuildOrder();
}

DK_REGISTER_CLASS(CookingBaking) {
  c.Looks({"BarMask", "shape-1", "Next"}).Looks(brindle::LookupNames());
  c.Field("Doors", &CookingBaking::Doors)
      .Field("DoorObj", &CookingBaking::DoorObj)
      .Field("POTOBJ", &CookingBaking::POTOBJ)
      .Field("bar", &CookingBaking::bar)
      .Field("Hands", &CookingBaking::Hands)
      .Field("PotChange", &CookingBaking::PotChange)
      .Field("Effects", &CookingBaking::Effects);
  c.Handler("DoorBtn", &CookingBaking::DoorBtn)
      .Handler("PotBtn", &CookingBaking::PotBtn)
      .Handler("Next1", &CookingBaking::Next1);
}

}  // namespace dk::game
