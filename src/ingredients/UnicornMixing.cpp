/*
 * Drives a mixing scene through routines that start tweens and wait out their time. Start records
 * the masks' positions and which containers have a drag script, then launches Opening. PageMove
 * shows the recipe page and CrossBtn closes it; SelectMixer swaps the choice for the chosen mixer.
 * Opening and CrossBtn both call BringContainers, which leaves alone the containers a bowl has
 * already taken.
 */
#include "ingredients/UnicornMixing.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/SceneFlow.hpp"
#include "game/Switches.hpp"
#include "ingredients/BowlState.hpp"
#include "ingredients/Drag.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;
using dk::Ease;
using dk::ObjectRef;
namespace Tween = dk::Tween;

namespace {
constexpr float kCalloutWait = 6;

void SetMaskInteraction(ObjectRef o, dk::MaskInteraction m) {
  if (auto* r = o.GetComponent<dk::SpriteRenderer>()) r->maskInteraction = m;
}
}  // namespace

UnicornMixing* UnicornMixing::Instance() {
  return dk::FindObjectOfType<UnicornMixing>();
}

void UnicornMixing::Start() {
  maskStart_.clear();
  for (ObjectRef m : MaskAll) maskStart_.push_back(m.LocalPosition());
  // Filled before Opening starts, because BringContainers reads it through Taken. A container with
  // no drag script at this point never counts as taken.
  hadDrag_.clear();
  for (ObjectRef o : Movingbj) hadDrag_.push_back(HasDragScript(o));
  StartRoutine(Opening());
}

dk::Routine UnicornMixing::Opening() {
  if (CalloutObj) co_await dk::Wait(kCalloutWait);
  Tween::Fade(Black, 0, 3);
  BringContainers();
}

bool UnicornMixing::Taken(size_t i) const {
  // A bowl takes a container by removing its drag script.
  return i < hadDrag_.size() && hadDrag_[i] && !HasDragScript(Movingbj[i]);
}

void UnicornMixing::BringContainers() {
  for (size_t i = 0; i < 2; ++i) {
    ObjectRef o = ContentRef(Movingbj, long(i), "UnicornMixing.Movingbj");
    const dk::Vec2* to = ContentAt(PSTS, long(i), "UnicornMixing.PSTS");
    // Without the Taken test, closing the recipe page would pull a container back out of its bowl.
    if (!o || !to || Taken(i)) continue;
    // The index is the delay in seconds: container 0 jumps at once, container 1 a second later.
    Tween::Jump(o, {to->x, to->y, 0}, 1, 1, 1).SetEase(Ease::OutBack).SetDelay(float(i));
  }
}

dk::Routine UnicornMixing::PageMove() {
  co_await dk::Wait(0.5f);
  Tween::MoveX(Page, 3.63f, 1).SetEase(Ease::OutBack);
  Tween::PunchRotation(Page, {0, 0, 5}, 0.4f, 1, 0.4f)
      .SetEase(Ease::Linear)
      .SetLoops(3, dk::LoopType::Yoyo);
  co_await dk::Wait(2);
  Tween::Move(Page, {0, 0.6f, 0}, 1).SetEase(Ease::InBack);
  Tween::Rotate(Page, {0, 0, 0}, 1).SetEase(Ease::InBack);
  co_await dk::Wait(1);
  Tween::LocalMoveY(Mask, -7.1f, 1).SetEase(Ease::Linear);
  co_await dk::Wait(2);
  // The page ignores masks from here on, so it shows whole wherever Mask is.
  SetMaskInteraction(Page, dk::MaskInteraction::None);
  Text.SetActive(true);
  // A second opening shows the lines again: closing hid them and moved
  // their masks away, and left the cross switched off.
  for (int i = 0, n = Text.ChildCount(); i < n; ++i) Text.Child(i).SetActive(true);
  for (size_t i = 0; i < MaskAll.size() && i < maskStart_.size(); ++i)
    MaskAll[i].SetLocalPosition(maskStart_[i]);
  KeyBoard->Play();
  // Each mask slides for 2 seconds but the next starts after 1, so neighbouring lines overlap.
  // With three masks the slides start at 0, 1 and 2 seconds, the loop ends at 3 and the last slide
  // at 4.
  for (ObjectRef m : MaskAll) {
    Tween::LocalMoveX(m, 3.27f, 2).SetEase(Ease::Linear);
    co_await dk::Wait(1);
  }
  KeyBoard->Stop();
  Cross.SetActive(true);
  SetButtonEnabled(Cross, true);
}

dk::Routine UnicornMixing::CrossBtn() {
  settings().SetInt("PageMove", 1);
  // Disabled before the first wait, so that a second press does not start another closing.
  SetButtonEnabled(Cross, false);
  co_await dk::Wait(0.3f);
  Cross.SetActive(false);
  for (int i = 0, n = Text.ChildCount(); i < n; ++i) Text.Child(i).SetActive(false);
  co_await dk::Wait(1);
  // The page must obey the mask again before Mask slides back, or the slide would hide nothing.
  SetMaskInteraction(Page, dk::MaskInteraction::VisibleOutsideMask);
  Tween::LocalMoveY(Mask, -0.05f, 1).SetEase(Ease::Linear);
  co_await dk::Wait(2);
  Tween::MoveX(Page, 12, 1).SetEase(Ease::InBack);
  co_await dk::Wait(1);
  Tween::Fade(Black, 0, 2);
  BringContainers();
  RecipeBtn.SetActive(true);
  for (ObjectRef o : Items) o.SetActive(true);
}

// Select counts from 1: 2 gives index 1 in both Mixer and MixerSounds, and leaves CheckMixer
// false. Other values are reported and change nothing.
void UnicornMixing::SelectMixer(int Select) {
  if (Select != 1 && Select != 2) {
    ReportShortList("UnicornMixing.SelectMixer choice", Select);
    return;
  }
  size_t k = size_t(Select - 1);
  ObjectRef mixer = ContentRef(Mixer, long(k), "UnicornMixing.Mixer");
  const std::string* sound = ContentAt(MixerSounds, long(k), "UnicornMixing.MixerSounds");
  // Both entries are checked before anything is changed, so a missing one leaves the scene as it
  // was.
  if (!mixer || !sound) return;
  ObjectRef::Find("ParticleSystem111").Get<dk::AudioSource>().clip = *sound;
  brindle::hit(mixer);
  // The choices shrink for a second; with their colliders off they cannot be picked again
  // meanwhile.
  for (int i = 0; i < 2; ++i) SetCollidersEnabled(Main.Child(i), false);
  Tween::Scale(Main, dk::Vec3{0, 0, 0}, 1).SetEase(Ease::InBack);
  mixer.SetActive(true);
  Tween::Jump(mixer, {2.07f, -1.02f, 0}, 1, 1, 1).SetEase(Ease::InOutBack);
  CheckMixer = Select == 1;
}

void UnicornMixing::Next() {
  AdvanceByBuildOrder();
}

DK_REGISTER_CLASS(UnicornMixing) {
  // Declares the object name that SelectMixer finds by string; keep the two the same.
  c.Looks({"ParticleSystem111"}).Looks(brindle::LookupNames());
  c.Field("CheckAni", &UnicornMixing::CheckAni)
      .Field("Movingbj", &UnicornMixing::Movingbj)
      .Field("PSTS", &UnicornMixing::PSTS)
      .Field("Page", &UnicornMixing::Page)
      .Field("Mask", &UnicornMixing::Mask)
      .Field("MaskAll", &UnicornMixing::MaskAll)
      .Field("Text", &UnicornMixing::Text)
      .Field("Items", &UnicornMixing::Items)
      .Field("Cross", &UnicornMixing::Cross)
      .Field("Black", &UnicornMixing::Black)
      .Field("KeyBoard", &UnicornMixing::KeyBoard)
      .Field("RecipeBtn", &UnicornMixing::RecipeBtn)
      .Field("RecipeObj", &UnicornMixing::RecipeObj)
      .Field("Mixer", &UnicornMixing::Mixer)
      .Field("Main", &UnicornMixing::Main)
      .Field("CheckMixer", &UnicornMixing::CheckMixer)
      .Field("MixerSounds", &UnicornMixing::MixerSounds)
      .Field("Mixingani", &UnicornMixing::Mixingani)
      .Field("Chnage", &UnicornMixing::Chnage)
      .Field("CalloutObj", &UnicornMixing::CalloutObj);
  c.Handler("PageMove", &UnicornMixing::PageMove)
      .Handler("CrossBtn", &UnicornMixing::CrossBtn)
      .Handler("SelectMixer", &UnicornMixing::SelectMixer)
      .Handler("Next", &UnicornMixing::Next);
}

}  // namespace dk::game
