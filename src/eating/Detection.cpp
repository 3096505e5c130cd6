/*
 * Cross-fades one object in and the cake layers out while the knife's box overlaps this object's
 * box. Update moves the two alphas x and y in opposite directions, and once x passes 1, Finish
 * removes this component, sends the knife away and tells the next step through the ScrapedCream
 * door.
 */
#include "eating/Detection.hpp"

#include "eating/Overlap.hpp"
#include "feedback/brindle.hpp"
#include "game/Doors.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kKnifeAwayX = -20;

void SetAlpha(dk::ObjectRef o, float a) {
  // Sets the tint to white along with the alpha; an object without a sprite renderer is skipped.
  if (auto* r = o.GetComponent<dk::SpriteRenderer>()) r->color = {1, 1, 1, a};
}

dk::ObjectRef FirstChild(dk::ObjectRef o) {
  return o && o.ChildCount() > 0 ? o.Child(0) : dk::ObjectRef();
}
}  // namespace

void Detection::Start() {
  // This lookup replaces whatever the Tractor field held before.
  Tractor = dk::ObjectRef::Find("knife2");
}

void Detection::Update() {
  // The fade advances only on frames where the boxes meet, so moving the knife away holds it at
  // its current alpha.
  if (!BoxesMeet(gameObject(), Tractor)) return;
  x += kStep;
  y -= kStep;
  SetAlpha(gameObject(), x);
  for (dk::ObjectRef cake : {Cake1, FirstChild(Cake1), Cake2, FirstChild(Cake2), Cake3})
    SetAlpha(cake, y);
  // Update comes here frame after frame, so the playing checks keep the effect and the sound from
  // restarting each time.
  if (dk::ParticleEmitter* p = Main.get(); p && !p->IsPlaying()) p->Play();
  if (dk::AudioSource* a = Main1.get(); a && !a->isPlaying()) a->Play();
  if (x > 1) Finish();
}

void Detection::Finish() {
  gameObject().RemoveComponent<Detection>();
  gameObject().RemoveComponent<dk::BoxCollider3D>();
  RemoveDrag(Tractor, "Drag");
  RemoveDrag(Tractor, "BFDrag");
  Tractor.RemoveComponent<dk::BoxCollider3D>();
  dk::Tween::MoveX(Tractor, kKnifeAwayX, 1);
  // Zeroed before ScrapingDone is called, so that step finds Count at 0.
  GameManager::Instance().Count = 0;
  brindle::amazing_u();
  if (dk::ParticleEmitter* p = Main.get()) p->Stop();
  if (ScrapedCream* step = FindDoor<ScrapedCream>()) {
    step->ScrapingDone();
  } else {
    dk::LogWarn("Detection: no FCreaming in the scene");
  }
  // Ends a drag of the bag that may still be in progress.
  if (HeldDrag* bag = FindDoor<HeldDrag>()) bag->Release();
}

DK_REGISTER_CLASS(Detection) {
  c.Looks({"knife2"}).Looks(brindle::LookupNames());
  c.Field("Tractor", &Detection::Tractor)
      .Field("x", &Detection::x)
      .Field("y", &Detection::y)
      .Field("Ind", &Detection::Ind)
      .Field("Cake1", &Detection::Cake1)
      .Field("Cake2", &Detection::Cake2)
      .Field("Cake3", &Detection::Cake3)
      .Field("Main", &Detection::Main)
      .Field("Main1", &Detection::Main1);
}

}  // namespace dk::game
