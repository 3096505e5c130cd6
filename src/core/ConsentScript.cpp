/*
 * Guards the main menu with two popups that share the play and privacy buttons. The stored consent
 * answer decides whether Start opens the menu at once or leaves the consent popup up for Accept or
 * Decline. Update watches the back key and scales the exit popup in, and ExitBtns either quits or
 * scales it out again. Both directions go through exitTween_, so only one of them drives the
 * popup's scale at a time.
 */
#include "core/ConsentScript.hpp"

#include "ads/BrindleAds.hpp"
#include "game/GrownUps.hpp"
#include "game/Links.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"

namespace dk::game {

namespace {
constexpr float kAcceptPause = 0.2f;
constexpr float kOpenSeconds = 1, kCloseSeconds = 0.5f;

// Either answer lets the child play; only a yes brings the ads.
bool ConsentAnswered() {
  return ConsentAnswer() != Consent::NotAsked;
}
}  // namespace

void ConsentScript::SetButtons(bool on) {
  PrivacyBtn.Get<dk::ToolkitButton>().enabled = on;
  PlayBtn.Get<dk::ToolkitButton>().enabled = on;
}

void ConsentScript::Start() {
  if (!ConsentAnswered()) return;  // the content starts with the popup up and the buttons off
  ConsentPopup.SetActive(false);
  SetButtons(true);
}

dk::Routine ConsentScript::Accept() {
  // Stored before the pause, so the answer stands even if the routine does not get to its end.
  SetConsentAnswer(Consent::Yes);
  co_await dk::Wait(kAcceptPause);
  ConsentPopup.SetActive(false);
  SetButtons(true);
  // Passed on before XStart and the banner, so the ads start with the consent already given.
  host().ads().SetConsent(true);
  BrindleAds::XStart();
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
}

dk::Routine ConsentScript::Decline() {
  SetConsentAnswer(Consent::NoThanks);
  co_await dk::Wait(kAcceptPause);
  ConsentPopup.SetActive(false);
  SetButtons(true);
  BrindleAds::XStart();  // says there are no ads, and asks the service nothing
}

void ConsentScript::Prvivacy() {
  dk::game::OpenLink(dk::game::kLinkPrivacy);
}

void ConsentScript::Update() {
  if (!input().BackKeyHeld()) return;
  // An unanswered consent popup stays up behind the exit popup, so the question is not lost.
  if (ConsentAnswered()) ConsentPopup.SetActive(false);
  exitTween_.Kill();  // a held key restarts the opening
  exitTween_ =
      dk::Tween::Scale(ExitPopup, dk::Vec3{1, 1, 0}, kOpenSeconds).SetEase(dk::Ease::InOutBack);
  SetButtons(false);
}

void ConsentScript::ExitBtns(int Select) {
  if (Select == 1) {
    host().platform().Quit();
  } else if (Select == 2) {
    // A tap on close may come while the popup is still opening; without the kill the old tween
    // would go on pulling it to full size.
    exitTween_.Kill();
    exitTween_ =
        dk::Tween::Scale(ExitPopup, dk::Vec3{0, 0, 0}, kCloseSeconds).SetEase(dk::Ease::InOutBack);
    // The buttons work again from the start of the half-second closing, not from its end.
    SetButtons(true);
  }
}

DK_REGISTER_CLASS(ConsentScript) {
  c.Field("PlayBtn", &ConsentScript::PlayBtn)
      .Field("PrivacyBtn", &ConsentScript::PrivacyBtn)
      .Field("ExitPopup", &ConsentScript::ExitPopup)
      .Field("ConsentPopup", &ConsentScript::ConsentPopup)
      .Handler("Accept", &ConsentScript::Accept)
      .Handler("Decline", &ConsentScript::Decline)
      .Handler("Prvivacy", &ConsentScript::Prvivacy)
      .Handler("ExitBtns", &ConsentScript::ExitBtns);
}

}  // namespace dk::game
