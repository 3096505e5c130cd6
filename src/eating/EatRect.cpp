/*
 * Turns a press on a shape into either a bite mask or a candy, depending on GameManager's Eat
 * flag. The press is first converted to a world point, and a failed conversion does nothing. A
 * bite ends the call early, while a candy goes on to raise the shared Topping count, which sets
 * its drawing order and decides when Next1 slides in.
 */
#include "eating/EatRect.hpp"

#include <algorithm>

#include "eating/Bites.hpp"
#include "game/GameManager.hpp"
#include "game/TouchPoint.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
// The test is strict and runs after the increment, so Next1 first moves when Topping reaches 21.
constexpr int kCandiesBeforeEating = 20;  // Topping starts at 10
}

void EatRect::OnTouchDown() {
  if (auto p = TouchWorldPoint(input(), 0)) AddMask(p->x, p->y);
}

void EatRect::AddMask(float x, float y) {
  xay = x;
  yay = y;
  GameManager& gm = GameManager::Instance();
  if (gm.Eat) {
    PlaceBite(dk::ObjectRef::Find("DepthMask"), {x, y, 0}, dk::ObjectRef::Find("ContainerB"));
    return;
  }
  dk::ObjectRef candyTemplate = CandyTemplate();
  if (!candyTemplate) {
    dk::LogWarn("EatRect: the scene has no ToppingScript; no candy stamped");
    return;
  }
  // Raised before the candy is placed, because its sorting order uses the new count: 30 gives
  // order 30, while 60 is held to 49.
  gm.Topping += 1;
  dk::ObjectRef candy = PlaceBite(candyTemplate, {x, y, 0}, dk::ObjectRef::Find("ContainerA"));
  if (candy) {
    dk::Tween::PunchScale(candy, {0.4f, 0.4f, 0}, 0.5f, 1, 1).SetEase(dk::Ease::InBack);
    dk::Tween::PunchRotation(candy, {0, 0, 20}, 0.5f, 1, 1).SetEase(dk::Ease::OutBack);
    // The count keeps growing with every candy; the order must stay in the layers.
    candy.Get<dk::SpriteRenderer>().sortingOrder = std::min(gm.Topping, kStampOrderCeiling);
  }
  dk::ObjectRef::Find("click_5").Get<dk::AudioSource>().Play();
  if (gm.Topping > kCandiesBeforeEating)
    dk::Tween::MoveX(dk::ObjectRef::Find("Next1"), 2.5f, 1).SetEase(dk::Ease::OutBack);
}

DK_REGISTER_CLASS(EatRect) {
  c.Looks({"DepthMask", "ContainerB", "ContainerA", "click_5", "Next1"})
      .LooksIfPresent({"TemplateMain"});
  c.Field("xay", &EatRect::xay).Field("yay", &EatRect::yay);
}

}  // namespace dk::game
