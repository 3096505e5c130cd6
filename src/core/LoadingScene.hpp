// LoadingScene: the loading screen. Fills its bar at 0.2 per second, has one
// advertising moment at 80 % (codes 2 and up), then loads the scene that the
// destination code in SceneNumber names. The moment shows nothing after a
// consent "no thanks" or with banners off in the grown-ups' corner.
#pragma once

#include <span>

#include "ads/CrossPromoInterstitial.hpp"
#include "game/NextDestination.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class LoadingScene : public dk::Behaviour {
 public:
  // The destination code of the next visit; 0 when the program starts. Any
  // scene may set it through game/NextDestination.hpp.
  static constexpr int& SceneNumber = NextDestination::code;

  struct Destination {
    int code;
    const char* scene;
  };
  // The whole table; codes outside it load nothing.
  static std::span<const Destination> Destinations();
  // The scene a code names, or nullptr.
  static const char* DestinationScene(int code);
  // Logged at the advertising moment when no house ad may show.
  static constexpr const char* kNoHouseAdLine =
      "loading screen: no house ad (the grown-ups' choice)";

  dk::ObjectRef rootCanvas;
  dk::ComponentRef<CrossPromoInterstitial> outer;
  dk::ComponentRef<dk::UIImage> LoadingBar;
  dk::ComponentRef<dk::UIText> percentageText;

  void Start() override;
  void Update() override;

 private:
  void AdvertisingMoment();
  void goToNextScene();

  float LoadingTime = 0;
  bool barFilled = false;
  bool interstitialLoaded = false;
};

}  // namespace dk::game
