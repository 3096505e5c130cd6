/*
 * Lets the fill of one bar time the whole screen. Start empties the bar and clears two flags;
 * Update adds to the fill each frame, and the flags keep the advertising moment and the scene
 * change to once per visit. The destination code is static and shared between scenes, so it has to
 * be set before the bar gets to 80 %, where it is first read.
 */
#include "core/LoadingScene.hpp"

#include <array>
#include <cmath>
#include <string>

#include "ads/BrindleAds.hpp"
#include "game/GameManager.hpp"
#include "game/GrownUps.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/text/Language.hpp"

namespace dk::game {

namespace {

// 18 and 19 open the cookie and cosmetics lines, which the selection screen
// offers; 20 is the captain cake's own end scene (a unicorn's toppings on a
// captain cake would be wrong).
constexpr std::array<LoadingScene::Destination, 21> kDestinations = {{
    {0, "MainMenu"},
    {1, "SelectionScreen"},
    {2, "Scene1"},
    {3, "Scene3"},
    {4, "Scene4"},
    {5, "Scene5"},
    {6, "0.Mixing"},
    {7, "2.Creaming"},
    {8, "4.Topping"},
    {9, "0.FMixing"},
    {10, "2.FCreaming"},
    {11, "4.FTopping"},
    {12, "1.SBaking"},
    {13, "2.SuperMAnCreaming"},
    {14, "2.CaptainCreaming 1"},
    {15, "0.BFMixing"},
    {16, "3.BFCreamMixing"},
    {17, "5.BFFinal"},
    {18, "Cookies1"},
    {19, "Lipstick"},
    {20, "4.CTopping"},
}};

// A full bar takes 1 / 0.2 = 5 seconds, and 80 % comes after 4.
constexpr float kFillPerSecond = 0.2f;
constexpr float kAdvertisingPercent = 80;
constexpr float kScreenAspect = 0.6666667f;

}  // namespace

std::span<const LoadingScene::Destination> LoadingScene::Destinations() {
  return kDestinations;
}

const char* LoadingScene::DestinationScene(int code) {
  for (const Destination& d : kDestinations)
    if (d.code == code) return d.scene;
  return nullptr;
}

void LoadingScene::Start() {
  if (dk::Camera* cam = dk::Camera::Main()) cam->aspect = kScreenAspect;
  outer->SetRootCanvas(rootCanvas);
  LoadingBar->SetFillAmount(0);
  barFilled = false;
  LoadingTime = kFillPerSecond;
  interstitialLoaded = false;
}

void LoadingScene::Update() {
  dk::UIImage& bar = *LoadingBar;
  float f = bar.fillAmount();
  if (f < 1) {
    bar.SetFillAmount(f + LoadingTime * dk::DeltaTime());
    // The fill is read again after the step, so a long frame that jumps from 70 % to full still
    // gets its moment.
    if (bar.fillAmount() * 100 >= kAdvertisingPercent && !interstitialLoaded && SceneNumber > 1)
      AdvertisingMoment();
  } else if (!barFilled) {
    // Without this flag each later frame would ask for the scene again.
    barFilled = true;
    goToNextScene();
  }
  // A bare number means nothing to a child or a parent: "41 %".
  percentageText->text =
      dk::Trf("loading.percent", {std::to_string(std::lround(bar.fillAmount() * 100))});
}

void LoadingScene::AdvertisingMoment() {
  if (AdsRefused() || BannersOff()) {
    // No house ad of either kind: the bar just fills.
    dk::LogInfo(kNoHouseAdLine);
    interstitialLoaded = true;
    return;
  }
  dk::LogInfo(".....................Google Interstitial Showed.....................");
  interstitialLoaded = true;
  GameManager& gm = GameManager::Instance();
  gm.AdsManager += 1;
  // Refused visits return before the count. Starting from 0, the first moment gives 1 and goes to
  // BrindleAds, the second gives 2 and goes to outer, and later ones go to BrindleAds again, as
  // nothing here resets the count.
  if (gm.AdsManager == 2) {
    outer->SetRewarded(false);
    outer->ShowInterstitial(false);
  } else {
    BrindleAds::Show_Interstatial();
  }
}

void LoadingScene::goToNextScene() {
  dk::LogInfo(".....................Loading The Desired Scene.....................");
  // With an unknown code the full bar stays on screen.
  if (const char* scene = DestinationScene(SceneNumber)) dk::LoadScene(scene);
}

DK_REGISTER_CLASS(LoadingScene) {
  c.Field("rootCanvas", &LoadingScene::rootCanvas)
      .Field("outer", &LoadingScene::outer)
      .Field("LoadingBar", &LoadingScene::LoadingBar)
      .Field("percentageText", &LoadingScene::percentageText);
}

}  // namespace dk::game
