#include "core/BreakReminder.hpp"

#include "ads/BrindleAds.hpp"
#include "game/GrownUps.hpp"
#include "platform/base/Time.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

void BreakReminder::Awake() {
  BreakReminder* first = dk::FindObjectOfType<BreakReminder>();
  if (first && first != this) {
    duplicate_ = true;  // the menu was entered again; the first one keeps counting
    gameObject().Destroy();
  }
}

void BreakReminder::Start() {
  if (duplicate_) return;
  gameObject().DontDestroyOnLoad();
  minutes_ = BreakMinutes();
  panel.SetActive(false);
}

void BreakReminder::Update() {
  if (duplicate_) return;
  if (showing_) {
    if (host().platform().TakeGrownUpPass(kBreakPurpose)) End();
    return;
  }
  int minutes = BreakMinutes();
  if (minutes != minutes_) {
    minutes_ = minutes;
    played_ = 0;
  }
  if (minutes_ <= 0) return;
  // Real time: a paused game or a slow scene still counts as play time.
  played_ += dk::GetTime().unscaledDeltaTime;
  if (played_ >= minutes_ * 60.0) Begin();
}

void BreakReminder::Begin() {
  showing_ = true;
  panel.SetActive(true);
  timeScale_ = dk::TimeScale();
  dk::SetTimeScale(0);
  // A rest screen carries no ad; the banner comes back with the game.
  dk::AdMediation& ads = host().ads();
  hidBanner_ = ads.BannerShown();
  if (hidBanner_) {
    bannerTop_ = ads.BannerAt() == dk::BannerPosition::Top;
    ads.HideBanner();
  }
  dk::LogInfo(kBreakLine);
}

void BreakReminder::End() {
  showing_ = false;
  played_ = 0;
  panel.SetActive(false);
  dk::SetTimeScale(timeScale_);
  if (hidBanner_)
    BrindleAds::ShowBanner(bannerTop_ ? BrindleAds::BannerPositionX::TopSmart
                                      : BrindleAds::BannerPositionX::BottomSmart);
  hidBanner_ = false;
  dk::LogInfo(kBreakOverLine);
}

void BreakReminder::GrownUp() {
  if (showing_) host().platform().RequestGrownUp(kBreakPurpose);
}

DK_REGISTER_CLASS(BreakReminder) {
  c.Field("panel", &BreakReminder::panel).Handler("GrownUp", &BreakReminder::GrownUp);
}

}  // namespace dk::game
