/*
 * Watches for the object that marks the end of a step, slides the next button in once, and handles
 * the buttons that leave the scene.
 */
#include "cosmetics/CosmeticsFlow.hpp"

#include "feedback/brindle.hpp"
#include "game/SceneFlow.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

void CosmeticsFlow::Update() {
  // An unset link and a destroyed object both test false; generation 0 tells them apart. Without
  // that check, a scene with no waitGone would show its button on the first update.
  if (shown_ || waitGone.generation() == 0 || waitGone) return;
  shown_ = true;
  brindle::particles_2();
  dk::Tween::MoveX(NextBtn, nextX, 1).SetEase(dk::Ease::OutBack).SetDelay(delay);
}

dk::Routine CosmeticsFlow::Next() {
  // Disabled before the pause, so a second tap within that half second cannot advance twice.
  if (auto* b = NextBtn.GetComponent<dk::ToolkitButton>()) b->enabled = false;
  brindle::click();
  co_await dk::Wait(0.5f);
  AdvanceByBuildOrder();
}

dk::Routine CosmeticsFlow::home() {
  return HomeRoutine(brindle::click);
}
dk::Routine CosmeticsFlow::replay() {
  return ReplayRoutine(brindle::click);
}
dk::Routine CosmeticsFlow::rate() {
  return RateRoutine(brindle::click);
}

DK_REGISTER_CLASS(CosmeticsFlow) {
  c.Looks(brindle::LookupNames());
  c.Field("NextBtn", &CosmeticsFlow::NextBtn)
      .Field("waitGone", &CosmeticsFlow::waitGone)
      .Field("nextX", &CosmeticsFlow::nextX)
      .Field("delay", &CosmeticsFlow::delay);
  c.Handler("Next", &CosmeticsFlow::Next)
      .Handler("home", &CosmeticsFlow::home)
      .Handler("replay", &CosmeticsFlow::replay)
      .Handler("rate", &CosmeticsFlow::rate);
}

}  // namespace dk::game
