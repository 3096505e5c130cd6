#include "ingredients/BFCol1.hpp"

#include "feedback/brindle.hpp"
#include "game/Doors.hpp"
#include "game/GameManager.hpp"
#include "game/Switches.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/Pour.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenAnimation.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kTilt = 53.949f;
constexpr float kAwayX = 8;
constexpr float kAsideX = 1;  // a bowl3 further right waits off the shelf

void PlayChildSound(dk::ObjectRef body) {
  if (auto* a = body.Child(0).GetComponent<dk::AudioSource>()) a->Play();
}

CakeLayers* Creaming() {
  return FindDoor<CakeLayers>();
}

void SetBowlSprite(const char* bowl, int look) {
  CakeLayers* c = Creaming();
  if (!c) {
    dk::LogWarn("BFCol1: no BFCreaming in the scene; \"" + std::string(bowl) + "\" keeps its look");
    return;
  }
  dk::ObjectRef::Find(bowl).Get<dk::SpriteRenderer>().sprite = c->EmptiedBowlLook(look);
}
}  // namespace

void BFCol1::OnTriggerEnter(dk::Collider3D& other) {
  StartRoutine(Take(other.gameObject()));
}
void BFCol1::OnTriggerEnter2D(dk::Collider2D& other) {
  StartRoutine(Take(other.gameObject()));
}

dk::Routine BFCol1::Take(dk::ObjectRef body) {
  // A copy: the routine waits, and the body may be renamed or gone by then.
  const std::string name = body.Name();  // NOLINT(performance-unnecessary-copy-initialization)
  const bool bowl1 = name == "bowl1" && GameManager::Instance().OneTime;
  if (name != "bowl" && !bowl1 && name != "bowl2" && name != "bowl3") co_return;
  // One bowl at a time: another dropped meanwhile goes back to its place.
  SetCollidersEnabled(gameObject(), false);
  if (name == "bowl") co_await Bowl(body);
  if (bowl1) co_await Bowl1(body);
  if (name == "bowl2") co_await Bowl2(body);
  if (name == "bowl3") co_await Bowl3(body);
}

// A cake layer is in: the cake takes the next bowl, and the creaming step
// hears of it (it brings Next once nothing is left).
void BFCol1::LayerDone(int layer) {
  SetCollidersEnabled(gameObject(), true);
  if (CakeLayers* c = Creaming()) c->LayerPoured(CakeLayers::Layer(layer));
}

void BFCol1::SendAway(dk::ObjectRef body) {
  dk::Tween::MoveX(body, kAwayX, 1).SetEase(dk::Ease::InBack);
}

dk::Routine BFCol1::Bowl(dk::ObjectRef body) {
  TakeAndTilt(body, {0.85f, 1.55f}, kTilt, false);
  co_await dk::Wait(0.5f);
  dk::Tween::Scale(dk::ObjectRef::Find("CreamTopBF"), {1, 1, 1}, 0.5f).SetDelay(0.5f);
  PlayChildSound(body);
  co_await dk::Wait(1);
  SetBowlSprite("bowl", 0);
  co_await dk::Wait(0.5f);
  SendAway(body);
  dk::Tween::MoveX(dk::ObjectRef::Find("LineDrawer"), 0, 1);
  SetCollidersEnabled(gameObject(), false);
  GameManager::Instance().OneTime = true;
  dk::LogInfo(GameManager::Instance().OneTime ? "True" : "False");
}

dk::Routine BFCol1::Bowl1(dk::ObjectRef body) {
  GameManager::Instance().OneTime = false;
  TakeAndTilt(body, {0.85f, 2.55f}, kTilt, true);
  co_await dk::Wait(0.5f);
  dk::ObjectRef top = dk::ObjectRef::Find("CreamTopBF1");
  dk::Tween::Fade(top, 1, 0);
  dk::Tween::Scale(top, {1, 1, 1}, 1).SetDelay(0.4f);
  PlayChildSound(body);
  co_await dk::Wait(1);
  SetBowlSprite("bowl1", 1);
  co_await dk::Wait(0.5f);
  SendAway(body);
  dk::Tween::MoveX(dk::ObjectRef::Find("LineDrawer"), 0, 1);
  SetCollidersEnabled(gameObject(), false);
  dk::LogInfo(GameManager::Instance().OneTime ? "True" : "False");
}

dk::Routine BFCol1::Bowl2(dk::ObjectRef body) {
  TakeAndTilt(body, {0.85f, 3.2f}, kTilt, false);
  co_await dk::Wait(0.5f);
  dk::ObjectRef cake = dk::ObjectRef::Find("Cake1");
  if (auto* p = body.Child(0).GetComponent<dk::ParticleEmitter>()) p->Play();
  // The stream waits hidden until this bowl pours it.
  cake.Child(1).SetActive(true);
  dk::Tween::MoveY(cake.Child(1), -3.2f, 4).SetDelay(0.5f);
  PlayChildSound(body);
  dk::Tween::Scale(body.Child(3), {0, 0, 0}, 4).SetDelay(0.5f);
  co_await dk::Wait(4);
  cake.Child(1).SetActive(false);
  cake.Child(0).Get<dk::SpriteRenderer>().maskInteraction = dk::MaskInteraction::None;
  SendAway(body);
  // A frosting bowl waiting aside slides in; one already on the shelf (or
  // in the child's hand, or poured) stays where it is.
  dk::ObjectRef bowl3 = dk::ObjectRef::Find("bowl3");
  if (HasDragScript(bowl3) && bowl3.LocalPosition().x > kAsideX)
    dk::Tween::LocalMoveX(bowl3, 0, 1).SetDelay(0.8f);
  brindle::amazing();
  LayerDone(CakeLayers::kFilling);
}

dk::Routine BFCol1::Bowl3(dk::ObjectRef body) {
  TakeAndTilt(body, {0.85f, 3.2f}, kTilt, false);
  co_await dk::Wait(0.5f);
  dk::ObjectRef cake = dk::ObjectRef::Find("Cake1");
  if (auto* p = body.Child(0).GetComponent<dk::ParticleEmitter>()) p->Play();
  dk::Tween::Fade(cake.Child(5), 1, 2);
  PlayChildSound(body);
  dk::Tween::Scale(body.Child(3), {0, 0, 0}, 2).SetDelay(0.5f);
  co_await dk::Wait(2);
  SendAway(body);
  if (auto* anim = dk::ObjectRef::Find("LineDrawer").GetComponent<dk::TweenAnimation>())
    anim->Play();
  brindle::outstanding();
  // The cherry sits on the top layer; with no top yet it comes with it.
  CakeLayers* c = Creaming();
  if (!c || c->TopOn()) ShowCherry(1);
  LayerDone(CakeLayers::kFrosting);
}

void BFCol1::Once() {
  ReleaseBatterBowl();
}

DK_REGISTER_CLASS(BFCol1) {
  c.Looks({"CreamTopBF", "CreamTopBF1", "LineDrawer", "Cake1", "bowl3"})
      .Looks(brindle::LookupNames());
  c.LooksIfPresent({"hand-in", "BowlBaking1"});
  RegisterBowlFields(c);
  c.Handler("Once", &BFCol1::Once);
}

}  // namespace dk::game
