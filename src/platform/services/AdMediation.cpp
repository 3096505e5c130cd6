/*
 * Plays the part of an ad service using only the fixed table of house ads. Showing a banner or an
 * interstitial moves that kind's own turn counter, and the counter picks the ad. Initialize must
 * come first, since the show calls are refused until then, and Advance must keep running, because
 * the close box and the banner's change of ad both wait on the time it adds up. Consent alone
 * lives in the settings; the rest is held in the object.
 */
#include "platform/services/AdMediation.hpp"

#include <algorithm>
#include <iterator>

#include "platform/base/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/services/Settings.hpp"

namespace dk {

namespace {
constexpr const char* kConsentKey = "ads.consent";  // the service's own record, not the game's
constexpr const char* kHouseNetwork = "house";

// The game's own lines; the pictures come from tools/sprites/ads.py.
constexpr HouseAd kHouseAds[] = {
    {"unicorn", "ad.unicorn", "ads/banner_unicorn", "ads/inter_unicorn"},
    {"cookies", "ad.cookies", "ads/banner_cookies", "ads/inter_cookies"},
    {"frozen", "ad.frozen", "ads/banner_frozen", "ads/inter_frozen"},
    {"cosmetics", "ad.cosmetics", "ads/banner_cosmetics", "ads/inter_cosmetics"},
    {"superhero", "ad.superhero", "ads/banner_superhero", "ads/inter_superhero"},
};

// Turn n of the rotation; turn 0 is before the first ad.
const HouseAd& Turn(size_t n) {
  // Adding the table's size before taking 1 keeps turn 0 from wrapping below zero. With five ads,
  // turn 0 gives the last one, turn 1 the first and turn 6 the first again.
  return kHouseAds[(n + std::size(kHouseAds) - 1) % std::size(kHouseAds)];
}

}  // namespace

std::span<const HouseAd> HouseAds() {
  return kHouseAds;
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
  // A refusal is stored as 0, so the key's presence tells "said no" from "never asked"; Consent()
  // reads both as false.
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
                               std::function<void(bool)> onResult) {
  Record("ShowBanner " + std::to_string(int(pos)));
  (void)type;  // house banners fit the screen width either way
  bool shown = initialized_ && network < networks_.size();
  if (shown) {
    bannerShown_ = true;
    bannerPos_ = pos;
    ++bannerTurn_;
    bannerAge_ = 0;
  }
  // The result goes out after the state is set, and also on refusal, so a caller can try the next
  // network from inside it.
  if (onResult) onResult(shown);
}

void AdMediation::HideBanner() {
  Record("HideBanner");
  bannerShown_ = false;
}

void AdMediation::ShowInterstitial(std::function<void(const std::string&)> onClosed) {
  Record("ShowInterstitial");
  // When refused, the request is still on record but onClosed is dropped and never called.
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
  // The callback is moved out and the state cleared before it runs, so it may open the next
  // interstitial at once without its new onClosed_ being wiped.
  auto cb = std::move(onClosed_);
  onClosed_ = nullptr;
  if (cb) cb(kHouseNetwork);
  return true;
}

void AdMediation::Advance(float seconds) {
  if (interstitialShowing_) interstitialAge_ += seconds;
  // The age grows only while a banner is up. Time past the mark is discarded, so a single
  // 90-second step moves one turn, not three.
  if (bannerShown_ && (bannerAge_ += seconds) >= kBannerTurnSeconds) {
    bannerAge_ = 0;
    ++bannerTurn_;
  }
}

}  // namespace dk
