#include "cosmetics/NailCol.hpp"

#include "feedback/brindle.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

int NailCol::MarkersLeft() const {
  int left = 0;
  for (int i = 0, n = Coliiders.ChildCount(); i < n; ++i) {
    dk::SceneObject* m = Coliiders.Child(i).Get();
    if (m && !m->destroyPending) ++left;
  }
  return left;
}

void NailCol::OnTriggerEnter(dk::Collider3D& other) {
  if (done_) return;
  dk::ObjectRef marker = other.gameObject();
  if (marker.Tag() != "Lip") return;
  // Several markers can enter in one step while the used ones are still
  // children, so the cut ends once the count is reached or passed.
  if (MarkersLeft() <= triggeredObjs + 1) {
    FinishCut();
    return;
  }
  marker.Destroy();
}

void NailCol::FinishCut() {
  done_ = true;
  brindle::fantastic();
  dk::ObjectRef::Find("effectsPartical").Get<dk::ParticleEmitter>().Play();
  dk::ObjectRef::Find("Cutter").Destroy();
  Coliiders.Destroy();
  dk::ObjectRef::Find("Dotted").Destroy();
  dk::Tween::MoveX(dk::ObjectRef::Find("Top"), 7, 1).SetEase(dk::Ease::Linear).SetDelay(1);
  dk::Tween::MoveX(dk::ObjectRef::Find("Topmain"), 0.4f, 1).SetEase(dk::Ease::Linear).SetDelay(1);
  dk::ObjectRef::Find("Hand").Get<dk::SpriteRenderer>().enabled = true;
  // The cutter (and this script with it) is gone by then: the wait belongs
  // to the nail, which stays.
  dk::ObjectRef nail = dk::ObjectRef::Find("CenterNaill");
  dk::Tween::Delay(
      1,
      [nail] {
        nail.Get<dk::ToolkitButton>().enabled = true;
        nail.Get<dk::BoxCollider3D>().enabled = true;
      },
      nail);
}

DK_REGISTER_CLASS(NailCol) {
  c.Looks({"effectsPartical", "Cutter", "Dotted", "Top", "Topmain", "Hand", "CenterNaill"})
      .Looks(brindle::LookupNames());
  c.Field("triggeredObjs", &NailCol::triggeredObjs).Field("Coliiders", &NailCol::Coliiders);
}

}  // namespace dk::game
