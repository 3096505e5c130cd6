// AdMediation: the stand-in for the outside ad-mediation service. The
// built-in provider shows house ads only: child-directed, no identifiers
// collected, every ad carries an "Ad" label, an interstitial can be closed
// within 5 s, and nothing shows before Initialize. Calls are recorded so
// tests and the bot can assert on what the game asked.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace dk {

// A house ad: one of the game's own lines, with its pictures (sprite names;
// the headline is drawn over the picture's plate).
struct HouseAd {
  const char* line;
  const char* headline;      // a catalogue key
  const char* banner;        // the full-width strip
  const char* interstitial;  // the panel's picture
};

// Every house ad, in the order they take turns; never empty.
std::span<const HouseAd> HouseAds();

enum class BannerPosition { Top = 0, Bottom = 1 };
enum class BannerType { Plain = 0, Smart = 1 };

class AdMediation {
 public:
  AdMediation();
  virtual ~AdMediation() = default;

  // Consent is remembered across runs (through the settings file).
  virtual void SetConsent(bool granted);
  virtual bool ConsentWasSet() const;
  virtual bool Consent() const;

  virtual void Initialize();
  bool IsInitialized() const { return initialized_; }

  // The house provider: what a child-directed service promises.
  static constexpr bool kChildDirected = true;
  static constexpr bool kCollectsIdentifiers = false;
  static constexpr float kMaxSecondsBeforeClose = 5;

  // Banner networks, in the order the service tries them.
  virtual void SetBannerNetworks(std::vector<std::string> networks) {
    networks_ = std::move(networks);
  }
  const std::vector<std::string>& BannerNetworks() const { return networks_; }
  // Network `network` shows a banner; `onResult` (optional) learns whether it did.
  // Before Initialize, or for a network that does not exist, nothing shows.
  virtual void ShowBannerOn(size_t network, BannerPosition pos, BannerType type,
                            std::function<void(bool shown)> onResult = {});
  // The first network, smart banner, no result action.
  void ShowBanner(BannerPosition pos) { ShowBannerOn(0, pos, BannerType::Smart); }
  virtual void HideBanner();
  bool BannerShown() const { return bannerShown_; }
  BannerPosition BannerAt() const { return bannerPos_; }
  // The house ad the banner shows: the next one each time a banner shows,
  // and the next every kBannerTurnSeconds while it stays.
  const HouseAd& BannerAd() const;
  static constexpr float kBannerTurnSeconds = 30;

  virtual bool IsInterstitialAvailable() const { return initialized_ && !interstitialShowing_; }
  // Shows a house interstitial; `onClosed` gets the network's name when it closes.
  virtual void ShowInterstitial(std::function<void(const std::string& network)> onClosed);
  bool InterstitialShowing() const { return interstitialShowing_; }
  // The house ad of the interstitial showing (or last shown): the next one
  // each time.
  const HouseAd& InterstitialAd() const;
  // The close box appears this long after the interstitial opens (at most 5 s).
  float closeAfterSeconds = 1.5f;
  bool CanCloseInterstitial() const;
  // The close box; false (nothing happens) before it has appeared.
  bool CloseInterstitial();
  // Real seconds; the host advances it every frame.
  void Advance(float seconds);

  // True while a house ad is on screen: it is drawn with its "Ad" label.
  bool AdLabelShown() const { return bannerShown_ || interstitialShowing_; }

  void SetDebug(bool on) { debug_ = on; }
  bool debug() const { return debug_; }
  // The on-screen debug writer (drawn by the backend while debug is on).
  void DebugWrite(std::string text) { debugLines_.push_back(std::move(text)); }
  const std::vector<std::string>& debugLines() const { return debugLines_; }

  // Every call, in order ("Initialize", "ShowBanner 1", "ShowInterstitial", ...).
  const std::vector<std::string>& calls() const { return calls_; }

 protected:
  void Record(std::string c) { calls_.push_back(std::move(c)); }
  bool initialized_ = false, bannerShown_ = false, interstitialShowing_ = false, debug_ = false;
  BannerPosition bannerPos_ = BannerPosition::Bottom;
  float interstitialAge_ = 0, bannerAge_ = 0;
  size_t bannerTurn_ = 0, interstitialTurn_ = 0;
  std::vector<std::string> networks_, calls_, debugLines_;
  std::function<void(const std::string&)> onClosed_;
};

}  // namespace dk
