/*
 * Runs two tap steps that end alike: disable the button, shake and re-picture the object, slide it
 * away, wait, then show the next portion. BaseClick picks its stage from the tap count in
 * GameManager, while NailChange keeps no count and relies on its button being enabled at the right
 * time.
 */
#include "cosmetics/NailPolishMaking.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {

constexpr int kTapsToOpen = 3;

void Shake(dk::ObjectRef o) {
  dk::Tween::PunchRotation(o, {20, 20, 0}, 1, 5, 1);
}

void ShowSprite(dk::ObjectRef o, std::vector<std::string>& sprites, int i) {
  // A null entry leaves the picture as it was.
  if (std::string* s = ContentAt(sprites, i, "NailPolishMaking.ChangeSp"))
    o.Get<dk::SpriteRenderer>().sprite = *s;
}

void PlaySparkles() {
  dk::ObjectRef::Find("effectsPartical").Get<dk::ParticleEmitter>().Play();
}

}  // namespace

void NailPolishMaking::Start() {
  // The count is shared through GameManager; a leftover 2 would make the first tap act as the
  // third.
  GameManager::Instance().Count = 0;
}

dk::Routine NailPolishMaking::BaseClick() {
  GameManager& gm = GameManager::Instance();
  brindle::hit(BaseMain);
  PlaySparkles();
  gm.Count += 1;
  if (gm.Count == 1) {
    Shake(BaseMain);
  } else if (gm.Count == 2) {
    ShowSprite(BaseMain, ChangeSp, 0);
    Shake(BaseMain);
  } else if (gm.Count == kTapsToOpen) {
    dk::ObjectRef::Find("Hand").Get<dk::SpriteRenderer>().enabled = false;
    gm.Count = 0;
    // Count is back at 0, so with the button left on, taps during the wait would start the three
    // over.
    BaseMain.Get<dk::ToolkitButton>().enabled = false;
    ShowSprite(BaseMain, ChangeSp, 1);
    Shake(BaseMain);
    // Slides from 1.5 s to 2.5 s, so the base is away half a second before the portions appear at
    // 3 s.
    dk::Tween::MoveX(BaseMain, 7, 1).SetEase(dk::Ease::InBack).SetDelay(1.5f);
    brindle::particles_1();
    brindle::splendid();
    co_await dk::Wait(3);
    // Shows just the first two entries; a missing one is skipped.
    for (int i = 0; i < 2; ++i)
      if (dk::ObjectRef* p = ContentAt(PortionI, i, "NailPolishMaking.PortionI"))
        p->SetActive(true);
  }
}

dk::Routine NailPolishMaking::NailChange() {
  brindle::colour_pick();  // the nail takes its polish
  brindle::hit(MainNail);
  dk::ObjectRef::Find("Hand").Get<dk::SpriteRenderer>().enabled = false;
  PlaySparkles();
  brindle::very_good();
  // Off before the wait, so a second tap cannot run this step twice.
  MainNail.Get<dk::ToolkitButton>().enabled = false;
  Shake(MainNail);
  ShowSprite(MainNail, ChangeSp, 2);
  dk::Tween::MoveX(MainNail, 7, 1).SetEase(dk::Ease::InBack).SetDelay(1.5f);
  co_await dk::Wait(3);
  PortionII.SetActive(true);
}

DK_REGISTER_CLASS(NailPolishMaking) {
  c.Looks({"effectsPartical", "Hand"}).Looks(brindle::LookupNames());
  c.Field("BaseMain", &NailPolishMaking::BaseMain)
      .Field("ChangeSp", &NailPolishMaking::ChangeSp)
      .Field("MainNail", &NailPolishMaking::MainNail)
      .Field("PortionI", &NailPolishMaking::PortionI)
      .Field("PortionII", &NailPolishMaking::PortionII);
  c.Handler("BaseClick", &NailPolishMaking::BaseClick)
      .Handler("NailChange", &NailPolishMaking::NailChange);
}

}  // namespace dk::game
