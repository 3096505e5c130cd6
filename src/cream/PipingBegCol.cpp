/*
 * Turns contact with the two bag tips into fill steps on one of this piece's child layers. When
 * FillStep reports a layer done, the tip's own effects play and Finish closes the piece. Finish
 * adds to GameManager.Count, which the pieces share, so the piece that brings it to six also runs
 * the ending for the whole step.
 */
#include "cream/PipingBegCol.hpp"

#include "cream/Moulding.hpp"
#include "cream/PipeFill.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr int kPieces = 6;

void PauseCreamSound() {
  dk::ObjectRef::Find("Creaming").Get<dk::AudioSource>().Pause();
}
}  // namespace

void PipingBegCol::OnTriggerStay(dk::Collider3D& other) {
  // The trigger keeps reporting while a tip rests here, so without this flag a closed piece would
  // be counted again on later contacts.
  if (finished_) return;
  const std::string& tip = other.gameObject().Name();
  const bool top = tip == "PipeChild";
  if (!top && tip != "PipeChild1") return;
  dk::ObjectRef layer = gameObject().Child(top ? 1 : 0);
  const std::string* cream =
      ContentAt(Colors, GameManager::Instance().Colors, "PipingBegCol.Colors");
  if (!FillStep(layer, cream)) return;
  if (top) {
    dk::Tween::PunchScale(layer, {0.2f, 0.2f, 0.2f}, 1, 1, 1).SetEase(dk::Ease::OutBack);
  } else {
    brindle::hit(gameObject());
    brindle::particles_1();
    brindle::splendid();
    dk::Tween::PunchScale(layer, {0.22f, 0.22f, 0.2f}, 1, 1, 1).SetEase(dk::Ease::OutBack);
  }
  Finish();
  if (!top) PauseCreamSound();
}

// Either layer finishing closes the piece, so either counts it: a piece
// closed uncounted would leave the sixth fill unreachable.
void PipingBegCol::Finish() {
  finished_ = true;
  GameManager& gm = GameManager::Instance();
  gm.Count += 1;
  gameObject().Get<dk::BoxCollider3D>().enabled = false;
  brindle::hit(gameObject());
  PlayRandomSound();
  // The fifth piece leaves Count at 5 and returns here; the sixth makes it 6 and goes on to the
  // ending. This relies on Count being 0 when the step starts.
  if (gm.Count < kPieces) return;
  brindle::particles_1();
  PauseCreamSound();
  brindle::particles_3();
  if (Moulding* m = dk::FindObjectOfType<Moulding>()) m->pipe.Destroy();
  dk::ObjectRef::Find("Canvas").Destroy();
}

DK_REGISTER_CLASS(PipingBegCol) {
  c.Looks({"Sounds", "Creaming", "Canvas"}).Looks(brindle::LookupNames());
  c.Field("Colors", &PipingBegCol::Colors);
}

}  // namespace dk::game
