// AdMediation: the stand-in for the outside ad-mediation service. The
// built-in provider shows house ads only (child-directed, nothing collected)
// and refuses everything before Initialize. Calls are recorded for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dk {

enum class BannerPosition { Top = 0, Bottom = 1 };

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // Consent is remembered across runs (through the settings file).
  virtual void SetConsent(bool granted);
  virtual bool ConsentWasSet() const;
  virtual bool Consent() const;

  virtual void Initialize();
  bool IsInitialized() const { return initialized_; }

  virtual void SetBannerNetworks(std::vector<std::string> networks) {
    networks_ = std::move(networks);
  }
  virtual void ShowBanner(BannerPosition pos);
  virtual void HideBanner();
  bool BannerShown() const { return bannerShown_; }
  BannerPosition BannerAt() const { return bannerPos_; }

  virtual bool IsInterstitialAvailable() const { return initialized_; }
  // Shows a house interstitial; `onClosed` runs when the child closes it.
  virtual void ShowInterstitial(std::function<void()> onClosed);
  bool InterstitialShowing() const { return interstitialShowing_; }
  void CloseInterstitial();  // the close button (available within 5 s)

  void SetDebug(bool on) { debug_ = on; }
  bool debug() const { return debug_; }

  // Every call, in order ("Initialize", "ShowBanner 1", "ShowInterstitial", ...).
  const std::vector<std::string>& calls() const { return calls_; }

 protected:
  void Record(std::string c) { calls_.push_back(std::move(c)); }
  bool initialized_ = false, bannerShown_ = false, interstitialShowing_ = false, debug_ = false;
  BannerPosition bannerPos_ = BannerPosition::Bottom;
  std::vector<std::string> networks_, calls_;
  std::function<void()> onClosed_;
};

}  // namespace dk
