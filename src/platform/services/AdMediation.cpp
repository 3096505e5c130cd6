#include "platform/services/AdMediation.hpp"

#include "platform/host/Log.hpp"
#include "platform/services/Settings.hpp"

namespace dk {

namespace {
constexpr const char* kConsentKey = "ads.consent";  // the service's own record, not the game's
}

void AdMediation::SetConsent(bool granted) {
  Record(granted ? "SetConsent 1" : "SetConsent 0");
  Settings::Current().SetInt(kConsentKey, granted ? 1 : 0);
}

bool AdMediation::ConsentWasSet() const {
  return Settings::Current().HasKey(kConsentKey);
}
bool AdMediation::Consent() const {
  return Settings::Current().GetInt(kConsentKey, 0) == 1;
}

void AdMediation::Initialize() {
  Record("Initialize");
  initialized_ = true;
}

void AdMediation::ShowBanner(BannerPosition pos) {
  Record("ShowBanner " + std::to_string(int(pos)));
  if (!initialized_) return;  // nothing before initialise
  bannerShown_ = true;
  bannerPos_ = pos;
}

void AdMediation::HideBanner() {
  Record("HideBanner");
  bannerShown_ = false;
}

void AdMediation::ShowInterstitial(std::function<void()> onClosed) {
  Record("ShowInterstitial");
  if (!IsInterstitialAvailable()) return;
  interstitialShowing_ = true;
  onClosed_ = std::move(onClosed);
}

void AdMediation::CloseInterstitial() {
  if (!interstitialShowing_) return;
  interstitialShowing_ = false;
  Record("CloseInterstitial");
  if (auto cb = std::move(onClosed_)) cb();
}

}  // namespace dk
