/*
 * Passes ad requests on to the host's mediation service, subject to what the grown-ups chose.
 * Scene start and a changed choice both go through XStart, while the banner and interstitial calls
 * test for a refusal themselves, so they can be made in any state. When an interstitial ends, the
 * closed callback tells the feedback code.
 */
#include "ads/BrindleAds.hpp"

#include "feedback/brindle.hpp"
#include "game/GrownUps.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
dk::AdMediation& Service() {
  return dk::Host::Current().ads();
}
}  // namespace

void BrindleAds::XStart() {
  if (AdsRefused()) {
    dk::LogInfo(kNoAdsLine);
    return;
  }
  if (Service().ConsentWasSet())
    Service().Initialize();
  else
    dk::LogInfo("request user consent");
}

void BrindleAds::ShowBanner(BannerPositionX position) {
  if (AdsRefused()) return;
  // After a refusal the line above has already returned, so hiding a visible banner then falls to
  // ApplyGrownUpChoices.
  if (BannersOff()) {
    if (Service().BannerShown()) Service().HideBanner();
    return;
  }
  auto pos =
      position == BannerPositionX::TopSmart ? dk::BannerPosition::Top : dk::BannerPosition::Bottom;
  Service().ShowBannerOn(0, pos, dk::BannerType::Smart);
}

void BrindleAds::Show_Interstatial() {
  if (!AdsRefused() && Service().IsInterstitialAvailable())
    Service().ShowInterstitial(&InterstitialClosed);
}

void BrindleAds::InterstitialClosed(const std::string& network) {
  (void)network;  // the message never named the network
  // Comes before the debug test, so the close is passed on whether or not the log lines are
  // written.
  brindle_namespace::brindle::ad_close();
  if (!Service().debug()) return;
  const char* text = "Interstitial closed from:  -> Resume Game ";
  dk::LogInfo(text);
  Service().DebugWrite(text);
}

void BrindleAds::ApplyGrownUpChoices() {
  if (!AdsAllowed()) {
    // A yes taken back: what shows goes, and nothing more is asked of the service.
    if (Service().BannerShown()) Service().HideBanner();
    return;
  }
  // Set before XStart, which asks the service about consent to choose between initialising and
  // just logging.
  Service().SetConsent(true);
  XStart();
  ShowBanner(BannerPositionX::BottomSmart);
}

void BrindleAds::Start() {
  gameObject().DontDestroyOnLoad();
  XStart();
}

DK_REGISTER_CLASS(BrindleAds) {
  c.Looks({"AdClose"});
}

}  // namespace dk::game
