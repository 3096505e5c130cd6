/*
 * Controls the menu's play and privacy buttons from two popups that share them. Accept stores the
 * consent flag, and Start and Update read it back from the settings, so no copy is kept in the
 * object. The exit popup is shown and hidden by scaling, with one tween handle for both
 * directions.
 */
#include "core/ConsentScript.hpp"

#include "ads/BrindleAds.hpp"
#include "game/Links.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::game {

namespace {
constexpr const char* kConsent = "Con";
constexpr float kAcceptPause = 0.2f;
constexpr float kOpenSeconds = 1, kCloseSeconds = 0.5f;

// Only the stored value 1 counts as consent.
bool ConsentGiven() {
  return dk::Settings::Current().GetInt(kConsent) == 1;
}
}  // namespace

void ConsentScript::SetButtons(bool on) {
  PrivacyBtn.Get<dk::ToolkitButton>().enabled = on;
  PlayBtn.Get<dk::ToolkitButton>().enabled = on;
}

void ConsentScript::Start() {
  if (!ConsentGiven()) return;  // the content starts with the popup up and the buttons off
  ConsentPopup.SetActive(false);
  SetButtons(true);
}

// The flag is stored before the pause, so a back key pressed meanwhile already finds consent
// given. The ads receive the consent before they are started and the banner is requested.
dk::Routine ConsentScript::Accept() {
  dk::Settings::Current().SetInt(kConsent, 1);
  co_await dk::Wait(kAcceptPause);
  ConsentPopup.SetActive(false);
  SetButtons(true);
  dk::Host::Current().ads().SetConsent(true);
  BrindleAds::XStart();
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
}

void ConsentScript::Prvivacy() {
  dk::game::OpenLink(dk::game::kLinkPrivacy);
}

void ConsentScript::Update() {
  if (!dk::Input::Current().BackKeyHeld()) return;
  if (ConsentGiven()) ConsentPopup.SetActive(false);
  exitTween_.Kill();  // a held key restarts the opening
  exitTween_ =
      dk::Tween::Scale(ExitPopup, dk::Vec3{1, 1, 0}, kOpenSeconds).SetEase(dk::Ease::InOutBack);
  SetButtons(false);
}

void ConsentScript::ExitBtns(int Select) {
  if (Select == 1) {
    dk::Host::Current().platform().Quit();
  } else if (Select == 2) {
    // Ends an opening still in progress, so two tweens never scale the popup in opposite
    // directions.
    exitTween_.Kill();
    exitTween_ =
        dk::Tween::Scale(ExitPopup, dk::Vec3{0, 0, 0}, kCloseSeconds).SetEase(dk::Ease::InOutBack);
    SetButtons(true);
  }
}

DK_REGISTER_CLASS(ConsentScript) {
  c.Field("PlayBtn", &ConsentScript::PlayBtn)
      .Field("PrivacyBtn", &ConsentScript::PrivacyBtn)
      .Field("ExitPopup", &ConsentScript::ExitPopup)
      .Field("ConsentPopup", &ConsentScript::ConsentPopup)
      .Handler("Accept", &ConsentScript::Accept)
      .Handler("Prvivacy", &ConsentScript::Prvivacy)
      .Handler("ExitBtns", &ConsentScript::ExitBtns);
}

}  // namespace dk::game
