/*
 * Drives the stamping from the first press to the colour choice, with GameManager.MoldInt as the
 * only record of progress. MouldBtn raises that count, shows the matching spot and either
 * re-enables its button for the next press or, at the last piece, awaits RevealShapes.
 * RevealShapes ends by opening Panel, and from there ColorChange takes over.
 */
#include "cream/Moulding.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
// The press count is compared with this number, while RevealShapes walks the whole of moulditms,
// so the two have to agree.
constexpr int kPieces = 6;
constexpr dk::Vec3 kBagAtWork{1.26f, 2.45f, 0};

void SetRenderer(dk::ObjectRef o, bool on) {
  o.Get<dk::SpriteRenderer>().enabled = on;
}
}  // namespace

void Moulding::Start() {
  GameManager& gm = GameManager::Instance();
  gm.Count = 0;
  // The press count lives in the run-wide record; a second visit starts over.
  gm.MoldInt = 0;
}

dk::Routine Moulding::MouldBtn() {
  GameManager& gm = GameManager::Instance();
  dk::ToolkitButton& button = Mould.Get<dk::ToolkitButton>();
  // Switched off before the first wait, so a second press cannot start an overlapping stamp and
  // raise MoldInt twice.
  button.enabled = false;
  brindle::hit(Mould);
  co_await dk::Wait(0.5f);
  gm.MoldInt += 1;
  dk::Tween::PunchRotation(Mould, {0, 0, 10}, 0.2f, 1, 3)
      .SetEase(dk::Ease::Linear)
      .SetLoops(3, dk::LoopType::Restart);
  // MoldInt is already raised here, so the stamped spot is one below it: the first press makes it
  // 1, shows spot 0 and sends the mould to spot 1.
  if (dk::ObjectRef* spot = ContentAt(moulditms, gm.MoldInt - 1, "Moulding.moulditms"))
    SetRenderer(*spot, true);
  if (gm.MoldInt < kPieces) {
    if (dk::ObjectRef* next = ContentAt(moulditms, gm.MoldInt, "Moulding.moulditms"))
      dk::Tween::Jump(Mould, next->Position(), 1, 1, 1).SetEase(dk::Ease::OutBack).SetDelay(2);
    co_await dk::Wait(1.5f);
    button.enabled = true;
    co_return;
  }
  // The button stays disabled on this path, so no seventh stamp can start.
  co_await RevealShapes();
}

dk::Routine Moulding::RevealShapes() {
  dk::Tween::MoveX(Mould, -4.94f, 1).SetEase(dk::Ease::InBack).SetDelay(1);
  // The slide starts after 1 s and takes 1 s, so the swap below happens while the mould is still
  // on its way out.
  co_await dk::Wait(1.5f);
  for (dk::ObjectRef& spot : moulditms) {
    // Child 0 carries the cut shape, so the spot loses only its renderer and stays active as the
    // parent.
    SetRenderer(spot.Child(0), true);
    SetRenderer(spot, false);
  }
  SetRenderer(dk::ObjectRef::Find("Dough1"), false);
  brindle::particles_2();
  brindle::amazing();
  dk::ObjectRef drip = dk::ObjectRef::Find("WaterDrip");
  for (dk::ObjectRef& spot : moulditms) {
    dk::Tween::PunchScale(spot.Child(0), {0.3f, 0.3f, 0}, 1, 1, 1).SetEase(dk::Ease::OutBack);
    drip.Get<dk::AudioSource>().Play();
    co_await dk::Wait(0.5f);
  }
  Panel.SetActive(true);
}

void Moulding::ColorChange(int Select) {
  brindle::colour_pick();
  // Stored before the pipe check, so the choice is kept even when no bag is set.
  GameManager::Instance().Colors = Select;
  if (!pipe) return;
  if (std::string* s = ContentAt(Pipingbeg, Select, "Moulding.Pipingbeg"))
    pipe.Get<dk::SpriteRenderer>().sprite = *s;
  dk::Tween::Move(pipe, kBagAtWork, 1).SetEase(dk::Ease::OutBack);
}

DK_REGISTER_CLASS(Moulding) {
  c.Looks({"Dough1", "WaterDrip"}).Looks(brindle::LookupNames());
  c.Field("Floor", &Moulding::Floor)
      .Field("FloorTable", &Moulding::FloorTable)
      .Field("Mould", &Moulding::Mould)
      .Field("moulditms", &Moulding::moulditms)
      .Field("Pipingbeg", &Moulding::Pipingbeg)
      .Field("pipe", &Moulding::pipe)
      .Field("PortionII", &Moulding::PortionII)
      .Field("PortionIII", &Moulding::PortionIII)
      .Field("Panel", &Moulding::Panel);
  c.Handler("MouldBtn", &Moulding::MouldBtn).Handler("ColorChange", &Moulding::ColorChange);
}

}  // namespace dk::game
