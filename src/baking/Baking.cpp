/*
 * Walks the player through the oven scene as a chain of handlers in which each step arms the next.
 * DoorBtn enables the first pot, PotBtn or PotBtn1 sends the pots in and finishes in CloseDoor,
 * CloseDoor enables the knob, and BTNPlay1 or BTNPlay runs Bake. Tweens are started and not
 * awaited, so the fixed waits between steps have to be at least as long as the moves they cover.
 * The oven object ties the steps together: its child 0 is the sliding door, child 2 the glow, and
 * the pots become its children once inside.
 */
#include "baking/Baking.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/SceneFlow.hpp"
#include "game/Switches.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;
using dk::Ease;
using dk::ObjectRef;
using dk::Vec3;
namespace Tween = dk::Tween;

namespace {
constexpr float kCalloutWait = 6;
// Used for both the bar's tween and the wait beside it, so the bar ends its run just as the bake
// does.
constexpr float kBakeSeconds = 5;
// Local x of the door inside the oven, so the door can slide while MoveY carries the whole oven.
constexpr float kDoorOpenX = -4.22f, kDoorShutX = -0.16f;

void SetSortingOrder(ObjectRef o, int order) {
  if (auto* r = o.GetComponent<dk::SpriteRenderer>()) r->sortingOrder = order;
}
void SetSprite(ObjectRef o, const std::string& sprite) {
  if (auto* r = o.GetComponent<dk::SpriteRenderer>()) r->sprite = sprite;
}
// A pressed pot hops to its place in the oven, shrinking to `scale`.
void PotIn(ObjectRef pot, Vec3 at, float scale) {
  brindle::click();
  brindle::hit(pot);
  // Switched off before the hop starts, so a second tap cannot start it again.
  SetButtonEnabled(pot, false);
  Tween::Jump(pot, at, 1, 1, 1).SetEase(Ease::OutBack);
  Tween::Scale(pot, Vec3{scale, scale, 0}, 1).SetEase(Ease::InBack);
}
}  // namespace

ObjectRef Baking::Hand(size_t i) const {
  return ContentRef(Hands, long(i), "Baking.Hands");
}
// Entry 2 is the knob; entries 0 and 1 of the same list are the pair Bake swaps when the heat
// comes on.
ObjectRef Baking::Knob() const {
  return ContentRef(OvenBtns, 2, "Baking.OvenBtns");
}
// The sound source sits on the emitter's own object. An index without an entry plays nothing.
void Baking::PlayEffect(size_t i) const {
  const auto* e = ContentAt(Effects, long(i), "Baking.Effects");
  if (!e) return;
  (*e)->Play();
  e->object.Get<dk::AudioSource>().Play();
}

void Baking::Start() {
  x = 0;
  StartRoutine(Opening());
}

// With a callout object set, the hand and the bowl's colliders come on after six seconds; without
// one they come on at once.
dk::Routine Baking::Opening() {
  if (CalloutObj) co_await dk::Wait(kCalloutWait);
  ObjectRef::Find("hand-in").Get<dk::SpriteRenderer>().enabled = true;
  SetCollidersEnabled(ObjectRef::Find("BowlBaking"), true);
}

void Baking::DoorBtn() {
  Hand(0).SetActive(false);
  Hand(1).SetActive(true);
  brindle::click();
  brindle::hit(DoorObj);
  SetButtonEnabled(DoorObj, false);
  Tween::LocalMoveX(DoorObj.Child(0), kDoorOpenX, 1);
  SetButtonEnabled(POTOBJ, true);
}

dk::Routine Baking::CloseDoor(int doorOrder) {
  ObjectRef door = DoorObj.Child(0);
  SetSortingOrder(door, doorOrder);
  Tween::LocalMoveX(door, kDoorShutX, 1);
  Tween::MoveY(DoorObj, 0.4f, 1).SetEase(Ease::InBack).SetDelay(0.5f);
  co_await dk::Wait(2);
  Hand(2).SetActive(true);
  SetCollidersEnabled(Knob(), true);
}

dk::Routine Baking::PotBtn() {
  Hand(1).SetActive(false);
  PotIn(POTOBJ, {-0.07f, 0.2f, 0}, 0.74343f);
  // Lets the one-second hop finish before the pot changes parent.
  co_await dk::Wait(2);
  POTOBJ.SetParent(DoorObj);  // it moves with the oven now
  co_await CloseDoor(10);
}

// Serves both pots, with x counting the taps. The first tap makes x 1, sends POTOBJ in, enables
// POTOBJ1 and returns at the check for 2. The second makes x 2, skips the first block and sends
// POTOBJ1 in. Only that call goes on to close the door.
dk::Routine Baking::PotBtn1() {
  int old = x++;
  if (old == 0) {
    // The hint goes on to the pot that takes the next tap, keeping how it
    // pointed at the first one.
    ObjectRef hand = Hand(1);
    // Shifts the hand by the distance between the pots: with pots at x 1 and -1, a hand at 1.5
    // goes to -0.5. It runs before PotIn, while POTOBJ is still at its starting place.
    hand.SetPosition(hand.Position() + POTOBJ1.Position() - POTOBJ.Position());
    PotIn(POTOBJ, {-0.02f, 0.23f, 0}, 0.6f);
    SetButtonEnabled(POTOBJ1, true);
  }
  if (x != 2) co_return;
  Hand(1).SetActive(false);
  PotIn(POTOBJ1, {-0.02f, 1.17f, 0}, 0.6f);
  co_await dk::Wait(2);
  POTOBJ1.SetParent(DoorObj);
  POTOBJ.SetParent(DoorObj);
  co_await CloseDoor(100);
}

// Goes with PotBtn, as BTNPlay goes with PotBtn1. The class does not check the pairing, and a
// two-pot bake also moves POTOBJ1.
dk::Routine Baking::BTNPlay1() {
  return Bake(false);
}
dk::Routine Baking::BTNPlay() {
  return Bake(true);
}

dk::Routine Baking::Bake(bool twoPots) {
  ObjectRef glow = DoorObj.Child(2);
  ObjectRef knob = Knob();
  ObjectRef door = DoorObj.Child(0);
  Hand(2).SetActive(false);
  // Keeps the knob from starting a second bake during this one.
  SetCollidersEnabled(knob, false);
  // One pot gets its glow at the tap; two pots get it after the knob has turned, two seconds
  // later.
  if (!twoPots) Tween::Scale(glow, Vec3{1, 1, 1}, 0);
  co_await dk::Wait(1);
  // One full turn added to wherever the knob stands.
  Tween::Rotate(knob.Child(0), {0, 0, -360}, 1, dk::RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
  co_await dk::Wait(1);
  ContentRef(OvenBtns, 0, "Baking.OvenBtns").SetActive(false);
  ContentRef(OvenBtns, 1, "Baking.OvenBtns").SetActive(true);
  Tween::Scale(glow, Vec3{1, 1, 1}, 0);
  PlayEffect(0);
  bar.SetActive(true);
  Tween::MoveX(ObjectRef::Find("BarMask"), 3.94f, kBakeSeconds).SetEase(Ease::Linear);
  co_await dk::Wait(kBakeSeconds);
  Tween::Scale(glow, Vec3{0, 0, 0}, 0);
  // The baked sprites go in before the door starts to open, so the change happens behind it.
  SetSprite(ObjectRef::Find("Potin"), PotChange);
  if (twoPots) SetSprite(ObjectRef::Find("Potin1"), PotChange);
  bar.SetActive(false);
  Tween::MoveY(DoorObj, 1.2f, 0.5f).SetEase(Ease::InBack).SetDelay(0.5f);
  Tween::LocalMoveX(door, kDoorOpenX, 1);
  co_await dk::Wait(1);
  // The heat runs on until the door has finished its one-second slide.
  if (const auto* heat = ContentAt(Effects, 0, "Baking.Effects")) {
    (*heat)->Stop();
    heat->object.Get<dk::AudioSource>().Stop();
  }
  PlayEffect(1);
  if (twoPots) PlayEffect(2);
  brindle::amazing();
  brindle::particles_1();
  // Takes back the raised order CloseDoor gave the door, before the pots come out.
  SetSortingOrder(door, 1);
  if (twoPots) {
    // The oven's own move ended with the wait above (0.5 s delay plus 0.5 s), so it no longer
    // carries the pots while they travel. Each pot arrives after 1 s, which is when its scaling
    // begins.
    Tween::Move(POTOBJ, {1.5f, -1.82f, 0}, 0.5f).SetEase(Ease::InBack).SetDelay(0.5f);
    Tween::Move(POTOBJ1, {-1.5f, -1.82f, 0}, 0.5f).SetEase(Ease::InBack).SetDelay(0.5f);
    Tween::Scale(POTOBJ, Vec3{0.75f, 0.75f, 0}, 1).SetEase(Ease::InBack).SetDelay(1);
    Tween::Scale(POTOBJ1, Vec3{0.75f, 0.75f, 0}, 1).SetEase(Ease::InBack).SetDelay(1);
  } else {
    Tween::Move(POTOBJ, {0, -2.05f, 0}, 0.5f).SetEase(Ease::InBack).SetDelay(0.5f);
    Tween::Scale(POTOBJ, Vec3{1, 1, 0}, 1).SetEase(Ease::InBack).SetDelay(1);
  }
  Tween::MoveX(ObjectRef::Find("Next"), 2.2f, 1).SetEase(Ease::InBack).SetDelay(1);
}

void Baking::Next() {
  GoToDestination(Levelnumber);
}
void Baking::Next1() {
  AdvanceByBuildOrder();
}

DK_REGISTER_CLASS(Baking) {
  c.Looks({"hand-in", "BowlBaking", "BarMask", "Potin", "Next"}).Looks(brindle::LookupNames());
  c.Field("Doors", &Baking::Doors)
      .Field("DoorObj", &Baking::DoorObj)
      .Field("POTOBJ", &Baking::POTOBJ)
      .Field("POTOBJ1", &Baking::POTOBJ1)
      .Field("bar", &Baking::bar)
      .Field("Hands", &Baking::Hands)
      .Field("PotChange", &Baking::PotChange)
      .Field("Effects", &Baking::Effects)
      .Field("Lipstickobj", &Baking::Lipstickobj)
      .Field("Lipstickchange", &Baking::Lipstickchange)
      .Field("Levelnumber", &Baking::Levelnumber)
      .Field("CalloutObj", &Baking::CalloutObj)
      .Field("OvenBtns", &Baking::OvenBtns);
  c.Handler("DoorBtn", &Baking::DoorBtn)
      .Handler("PotBtn", &Baking::PotBtn)
      .Handler("PotBtn1", &Baking::PotBtn1)
      .Handler("BTNPlay1", &Baking::BTNPlay1)
      .Handler("BTNPlay", &Baking::BTNPlay)
      .Handler("Next", &Baking::Next)
      .Handler("Next1", &Baking::Next1);
}

}  // namespace dk::game
