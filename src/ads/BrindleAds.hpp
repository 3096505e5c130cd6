// BrindleAds: the game's thin layer over the ad-mediation service. Starts the
// service once a consent answer exists, shows the smart banner and shows an
// interstitial when one is ready. After a "no thanks" it never calls the
// service; with banners off (the grown-ups' corner) it shows no banner. Its operations are static
// and work whether or not an instance exists; the instance survives scene loads.
#pragma once

#include <string>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BrindleAds : public dk::Behaviour {
 public:
  enum class BannerPositionX { TopSmart = 0, BottomSmart = 1 };

  // Initialises the service if a consent answer was ever set; otherwise logs
  // "request user consent". After a "no thanks", logs kNoAdsLine instead.
  static void XStart();
  static constexpr const char* kNoAdsLine = "ads: the grown-ups said no thanks; no ad service";
  // The grown-ups' corner changed consent or banners: a yes starts the
  // service and the menu's banner; a no hides a banner that shows.
  static void ApplyGrownUpChoices();
  // The first banner network shows a smart banner there (none after a "no
  // thanks"; with banners off a banner that shows is hidden instead).
  static void ShowBanner(BannerPositionX position);
  // Shows an interstitial if the service has one; nothing otherwise.
  static void Show_Interstatial();
  // The service's closed action (writes only while its debug flag is on).
  static void InterstitialClosed(const std::string& network);

  void Start() override;
};

}  // namespace dk::game
