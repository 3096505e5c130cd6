/*
 * Grows an object while the dragged base overlaps it, with particles and sound running. When the
 * scale passes 1, Complete removes the parts that drove the growth, resets the shared Count and
 * swaps the base for the mould.
 */
#include "eating/Detection1.hpp"

#include "eating/FancyDrag3.hpp"
#include "eating/Overlap.hpp"
#include "feedback/brindle.hpp"
#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr float kGrowth = 0.002f;  // per overlapping frame, not per second
}

void Detection1::Start() {
  Tractor = dk::ObjectRef::Find("cake-base");
}

// Growth stops when the overlap ends and resumes from the same size. From 0.3 to 1 at 0.002 a
// frame takes about 350 overlapping frames.
void Detection1::Update() {
  // Tested again each frame, so growth can start later if what was lacking appears; only the
  // warning is limited to once.
  if (!Tractor || !gameObject().GetComponent<dk::BoxCollider3D>()) {
    // Without both colliders there is nothing to test; say so once.
    if (!warned_) dk::LogWarn("Detection1: the base or this object has no 3D box collider");
    warned_ = true;
    return;
  }
  if (!BoxesMeet(gameObject(), Tractor)) return;
  x += kGrowth;
  y -= kGrowth;
  gameObject().SetLocalScale({x, x, 0});
  if (auto* e = Main.get(); e && !e->IsPlaying()) e->Play();
  if (auto* a = Main1.get(); a && !a->isPlaying()) a->Play();
  if (x > 1) Complete();
}

// The base loses its slider before the tween, so that a drag cannot hold it back. It leaves to x =
// -20 during the same second in which the mould arrives at 0.17.
void Detection1::Complete() {
  dk::ObjectRef self = gameObject();
  self.RemoveComponent<Detection1>();
  self.RemoveComponent<dk::BoxCollider3D>();
  Tractor.RemoveComponent<FancyDrag3>();
  Tractor.RemoveComponent<dk::BoxCollider3D>();
  dk::Tween::MoveX(Tractor, -20, 1);
  GameManager::Instance().Count = 0;
  brindle_namespace::brindle::amazing_u();
  if (auto* e = Main.get()) e->Stop();
  dk::Tween::MoveX(dk::ObjectRef::Find("circle-mold"), 0.17f, 1);
}

DK_REGISTER_CLASS(Detection1) {
  c.Looks({"cake-base", "circle-mold"}).Looks(brindle_namespace::brindle::LookupNames());
  c.Field("Tractor", &Detection1::Tractor)
      .Field("x", &Detection1::x)
      .Field("y", &Detection1::y)
      .Field("Ind", &Detection1::Ind)
      .Field("Cake1", &Detection1::Cake1)
      .Field("Cake2", &Detection1::Cake2)
      .Field("Cake3", &Detection1::Cake3)
      .Field("Main", &Detection1::Main)
      .Field("Main1", &Detection1::Main1);
}

}  // namespace dk::game
