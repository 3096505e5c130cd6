// BrindleAds: the game's thin layer over the ad-mediation service. Starts the
// service once a consent answer exists, shows the smart banner and shows an
// interstitial when one is ready. Its operations are static and work whether
// or not an instance exists; the instance survives scene loads.
#pragma once

#include <string>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BrindleAds : public dk::Behaviour {
 public:
  enum class BannerPositionX { TopSmart = 0, BottomSmart = 1 };

  // Initialises the service if a consent answer was ever set; otherwise logs
  // "request user consent".
  static void XStart();
  // The first banner network shows a smart banner there.
  static void ShowBanner(BannerPositionX position);
  // Shows an interstitial if the service has one; nothing otherwise.
  static void Show_Interstatial();
  // The service's closed action (writes only while its debug flag is on).
  static void InterstitialClosed(const std::string& network);

  void Start() override;
};

}  // namespace dk::game
