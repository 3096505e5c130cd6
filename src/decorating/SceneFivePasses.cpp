// SceneFive's cream passes: the alternative colouring in which the piping bag
// under LineDraw pipes pass after pass, each closed by the completion check
// calling Done1..Done7 and the last by FinalDone.
#include <array>

#include "decorating/SceneFive.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "game/PipingBag.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
// One row per closing handler: `next` is the handler name the completion check is given for the
// following pass, `voice` the praise for the pass just closed.
struct Pass {
  const char* next;
  void (*voice)();
};
// Done1..Done7 by row.
constexpr std::array<Pass, 7> kPasses{{
    {"Done2", brindle::good_job},
    {"Done3", brindle::very_good},
    {"Done4", brindle::amazing_u},
    {"Done5", brindle::good_job},
    {"Done6", brindle::outstanding},
    {"FinalDone", brindle::good_job},
    {"FinalDone", brindle::very_good},
}};

// The cream of a closed pass shows in full.
void Reveal(dk::ObjectRef cream) {
  brindle::hit(cream);
  cream.Get<dk::SpriteRenderer>().maskInteraction = dk::MaskInteraction::None;
}
}  // namespace

dk::ObjectRef SceneFive::CreamAt(int i) const {
  return ContentRef(CreamSp, i, "SceneFive.CreamSp");
}

void SceneFive::ClosePass(int row) {
  // Count is read before the bag is sent off, because Done raises it once the bag has left and the
  // rest of this method still needs the closing pass's index.
  int c = GameManager::Instance().Count;
  Lineparent.DestroyChildren();
  dk::ObjectRef holder = LineDraw.Child(0);
  // The callback holds the object and looks the component up again, so it does nothing if the
  // component has gone by the time the bag has left.
  SendBagOff(holder, [self = gameObject()] {
    if (auto* s = self.GetComponent<SceneFive>()) s->Done();
  });
  const Pass& pass = kPasses[size_t(row)];
  if (auto* check = FindPassCheck()) {
    // Group c checks pass c + 1. Closing the first pass (Count 0) points the check at "Done2" with
    // ColliderAll[0]; Done then switches that group on, raises Count to 1 and shows CreamSp[1].
    if (const dk::ObjectRef* group = ContentAt(ColliderAll, c, "SceneFive.ColliderAll"))
      check->Point(pass.next, *group);
  }
  if (dk::ObjectRef cream = CreamAt(c)) Reveal(cream);
  pass.voice();
  PauseCreamSound();
}

void SceneFive::Done() {
  GameManager& gm = GameManager::Instance();
  // This must come before the increment, so that the group switched on is the one ClosePass gave
  // to the check.
  if (gm.Count >= 0 && gm.Count < int(ColliderAll.size()))
    ColliderAll[size_t(gm.Count)].SetActive(true);
  dk::ObjectRef holder = LineDraw.Child(0);
  BringBagBack(holder, nullptr);
  gm.Count += 1;
  if (dk::ObjectRef cream = CreamAt(gm.Count)) cream.SetActive(true);
}

void SceneFive::FinalDone() {
  if (dk::ObjectRef cream = CreamAt(GameManager::Instance().Count)) Reveal(cream);
  brindle::amazing();
  PauseCreamSound();
  // The last pass does not send the bag off or raise Count; hiding LineDraw takes the bag away
  // with it.
  LineDraw.SetActive(false);
  brindle::particles_1();
  dk::ObjectRef::Find("Come").Get<dk::AudioSource>().Play();
  Enable.SetActive(true);
}

DK_EXTEND_CLASS(SceneFive, Passes) {
  // The `next` strings in kPasses refer to these names, so renaming a handler means changing both.
  c.Handler("Done1", &SceneFive::Done1)
      .Handler("Done2", &SceneFive::Done2)
      .Handler("Done3", &SceneFive::Done3)
      .Handler("Done4", &SceneFive::Done4)
      .Handler("Done5", &SceneFive::Done5)
      .Handler("Done6", &SceneFive::Done6)
      .Handler("Done7", &SceneFive::Done7)
      .Handler("FinalDone", &SceneFive::FinalDone)
      .Handler("Done", &SceneFive::Done);
}

}  // namespace dk::game
