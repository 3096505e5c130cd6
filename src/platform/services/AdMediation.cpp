#include "platform/services/AdMediation.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "platform/base/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/services/Settings.hpp"

namespace dk {

namespace {
constexpr const char* kConsentKey = "ads.consent";  // the service's own record, not the game's
constexpr const char* kHouseNetwork = "house";

}  // namespace

void AdMediation::SetCopy(AdCopy copy) {
  assert(!copy.houseAds.empty() && "LoadAdCopy never gives an empty rotation");
  if (copy.houseAds.empty()) copy = AdCopy::Blank();
  copy_ = std::move(copy);
}

// Turn n of the rotation; turn 0 is before the first ad.
const HouseAd& AdMediation::Turn(size_t n) const {
  const auto& ads = copy_.houseAds;
  return ads[(n + ads.size() - 1) % ads.size()];
}

const HouseAd& AdMediation::BannerAd() const {
  return Turn(bannerTurn_);
}

const HouseAd& AdMediation::InterstitialAd() const {
  return Turn(interstitialTurn_);
}

AdMediation::AdMediation() : networks_{kHouseNetwork} {}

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

void AdMediation::ShowBannerOn(size_t network, BannerPosition pos, BannerType type,
                               const std::function<void(bool)>& onResult) {
  Record("ShowBanner " + std::to_string(int(pos)));
  (void)type;  // house banners fit the screen width either way
  bool shown = initialized_ && network < networks_.size();
  if (shown) {
    bannerShown_ = true;
    bannerPos_ = pos;
    ++bannerTurn_;
    bannerAge_ = 0;
  }
  if (onResult) onResult(shown);
}

void AdMediation::HideBanner() {
  Record("HideBanner");
  bannerShown_ = false;
}

void AdMediation::ShowInterstitial(std::function<void(const std::string&)> onClosed) {
  Record("ShowInterstitial");
  if (!IsInterstitialAvailable()) return;
  interstitialShowing_ = true;
  interstitialAge_ = 0;
  ++interstitialTurn_;
  onClosed_ = std::move(onClosed);
}

bool AdMediation::CanCloseInterstitial() const {
  return interstitialShowing_ &&
         interstitialAge_ >= std::min(closeAfterSeconds, kMaxSecondsBeforeClose);
}

bool AdMediation::CloseInterstitial() {
  if (!CanCloseInterstitial()) return false;
  interstitialShowing_ = false;
  Record("CloseInterstitial");
  auto cb = std::move(onClosed_);
  onClosed_ = nullptr;
  if (cb) cb(kHouseNetwork);
  return true;
}

void AdMediation::Advance(float seconds) {
  if (interstitialShowing_) interstitialAge_ += seconds;
  if (bannerShown_ && (bannerAge_ += seconds) >= kBannerTurnSeconds) {
    bannerAge_ = 0;
    ++bannerTurn_;
  }
}

}  // namespace dk
