#include "ads/ExitDialog.hpp"

#include "core/Links.hpp"
#include "core/LookupNames.hpp"
#include "platform/host/Host.hpp"
#include "platform/script/ClassInfo.hpp"

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kInView = 0, kOutOfView = -10;

[[maybe_unused]] const bool kNames =
    dk::game::DeclareLookups("ExitDialog", {.names = {"ExitDialog"}});
}  // namespace

void ExitDialog::SlideTo(float x) {
  // Holding the key restarts the slide each frame; one slide runs at a time.
  slide_.Kill();
  slide_ = dk::Tween::MoveX(dk::ObjectRef::Find("ExitDialog"), x, kSlideSeconds)
               .SetEase(dk::Ease::OutBack);
}

void ExitDialog::Update() {
  if (dk::Input::Current().BackKeyHeld()) SlideTo(kInView);
}

void ExitDialog::NoBtn() {
  dk::Host::Current().platform().Quit();
}

void ExitDialog::YesBtn() {
  dk::game::OpenStorePage();
  SlideTo(kOutOfView);
}

void ExitDialog::XBtn() {
  SlideTo(kOutOfView);
}

DK_REGISTER_CLASS(ExitDialog) {
  c.Handler("NoBtn", &ExitDialog::NoBtn)
      .Handler("YesBtn", &ExitDialog::YesBtn)
      .Handler("XBtn", &ExitDialog::XBtn);
}
