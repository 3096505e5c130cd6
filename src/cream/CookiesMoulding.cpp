/*
 * Plays the cookie cutter step as a timed routine and then leads on to the following scene. One
 * press shakes the cutter, shows the cut cookie, slides the cutter off, hides the dough sheet and
 * brings in the next button, whose handler changes the scene.
 */
#include "cream/CookiesMoulding.hpp"

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/SceneFlow.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kClickPause = 0.5f;
}  // namespace

dk::Routine CookiesMoulding::MouldBtn() {
  dk::ObjectRef cutter = ContentRef(Items, 0, "CookiesMoulding.Items");
  dk::ObjectRef cookie = ContentRef(Items, 1, "CookiesMoulding.Items");
  brindle::hit(cookie);
  brindle::click();
  // Off before the first wait, so a second press cannot start the routine again while it runs.
  cutter.Get<dk::ToolkitButton>().enabled = false;
  // Three loops of 0.2 seconds take 0.6, so the shaking is over before the one-second wait ends
  // and the slide begins.
  dk::Tween::PunchRotation(cutter, {0, 0, 10}, 0.2f, 1, 3)
      .SetEase(dk::Ease::Linear)
      .SetLoops(3, dk::LoopType::Restart);
  cookie.Get<dk::SpriteRenderer>().enabled = true;
  co_await dk::Wait(1);

  dk::Tween::MoveX(cutter, 6, 1).SetEase(dk::Ease::InBack);
  // As long as the slide, so the sheet disappears only when the cutter has left.
  co_await dk::Wait(1);

  if (const dk::ObjectRef* sheet = ContentAt(PortionI, 1, "CookiesMoulding.PortionI"))
    sheet->Get<dk::SpriteRenderer>().enabled = false;
  dk::Tween::PunchScale(cookie, {0.3f, 0.3f, 0}, 1, 1, 1).SetEase(dk::Ease::OutBack);
  // The cookie is cut: bring the way on, as the oven step does.
  dk::Tween::MoveX(dk::ObjectRef::Find("Next"), 2.2f, 1).SetEase(dk::Ease::OutBack).SetDelay(1);
}

dk::Routine CookiesMoulding::Next() {
  brindle::click();
  // Leaves half a second for the click before the scene changes.
  co_await dk::Wait(kClickPause);
  AdvanceByBuildOrder();
}

DK_REGISTER_CLASS(CookiesMoulding) {
  c.Looks({"Next"}).Looks(brindle::LookupNames());
  c.Field("PortionI", &CookiesMoulding::PortionI).Field("Items", &CookiesMoulding::Items);
  c.Handler("MouldBtn", &CookiesMoulding::MouldBtn).Handler("Next", &CookiesMoulding::Next);
}

}  // namespace dk::game
