/*
 * Trigger contact fills blobs step by step, and the per-frame update starts the hand-over. The two
 * share only the counter A: the contact side raises it when FillStep reports a blob full, and the
 * update acts when it reaches four. Both go through the scene's PaintingPass, which supplies the
 * cream looks and the bag, and do nothing more when there is none.
 */
#include "cream/CollidePipe.hpp"

#include <string>

#include "cream/PipeFill.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/Doors.hpp"
#include "game/GameManager.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr int kBlobs = 4;

struct Blob {
  const char* tag;
  void (*praise)();
};
const Blob kBlobTable[kBlobs] = {
    {"Check1", &brindle::amazing},
    {"Check2", &brindle::amazing_u},
    {"Check3", &brindle::good_job},
    {"Check4", &brindle::fantastic},
};
}  // namespace

void CollidePipe::OnTriggerStay(dk::Collider3D& other) {
  dk::ObjectRef body = other.gameObject();
  const std::string tag = body.Tag();
  for (const Blob& blob : kBlobTable) {
    if (tag != blob.tag) continue;
    PaintingPass* m = FindDoor<PaintingPass>();
    if (!m) return;
    const std::string* cream =
        ContentAt(m->CreamLooks(), GameManager::Instance().Colornumber, "Masking.creams");
    if (!FillStep(body, cream)) return;
    A += 1;
    // Switched off with the count, so a full blob cannot raise A a second time.
    other.enabled = false;
    body.Child(0).Get<dk::SpriteRenderer>().enabled = false;
    brindle::hit(body);
    blob.praise();
    return;
  }
}

void CollidePipe::Update() {
  if (A != kBlobs) return;
  // Cleared first, or the next frame would hand over again.
  A = 0;
  PaintingPass* m = FindDoor<PaintingPass>();
  if (!m) return;
  m->PipingDone();
  dk::Tween::MoveX(m->PipingBag(), 7, 1).SetEase(dk::Ease::InBack);
  RemoveDrag(m->PipingBag(), "Drag");
  dk::ObjectRef::Find("Panel").Destroy();
}

DK_REGISTER_CLASS(CollidePipe) {
  c.Looks({"Panel"}).Looks(brindle::LookupNames());
  c.Field("A", &CollidePipe::A);
}

}  // namespace dk::game
