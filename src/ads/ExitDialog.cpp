/*
 * Moves the dialog along x between 0, in view, and -10, out of view, with the one running tween
 * kept in slide_. Holding the back key brings it in, and the buttons that don't quit send it out.
 */
#include "ads/ExitDialog.hpp"

#include "game/Links.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kInView = 0, kOutOfView = -10;

}  // namespace

void ExitDialog::SlideTo(float x) {
  // Holding the key restarts the slide each frame; one slide runs at a time.
  slide_.Kill();
  // The target is looked up by name at each slide, so the scene object must keep the name
  // "ExitDialog". OutBack runs slightly past x before settling on it.
  slide_ = dk::Tween::MoveX(dk::ObjectRef::Find("ExitDialog"), x, kSlideSeconds)
               .SetEase(dk::Ease::OutBack);
}

void ExitDialog::Update() {
  if (input().BackKeyHeld()) SlideTo(kInView);
}

void ExitDialog::NoBtn() {
  host().platform().Quit();
}

void ExitDialog::YesBtn() {
  dk::game::OpenStorePage();
  SlideTo(kOutOfView);
}

void ExitDialog::XBtn() {
  SlideTo(kOutOfView);
}

DK_REGISTER_CLASS(ExitDialog) {
  c.Looks({"ExitDialog"});
  c.Handler("NoBtn", &ExitDialog::NoBtn)
      .Handler("YesBtn", &ExitDialog::YesBtn)
      .Handler("XBtn", &ExitDialog::XBtn);
}

}  // namespace dk::game
