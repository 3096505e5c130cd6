// CrossPromoInterstitial: the scene's face of the cross-promotion service.
// Calls go to the service; while it shows, the panel under this object is
// visible over the root canvas, with a close button.
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CrossPromoInterstitial : public dk::Behaviour {
 public:
  dk::ObjectRef panel;  // shown while the service shows

  void SetRootCanvas(dk::ObjectRef canvas);
  void SetRewarded(bool rewarded);
  // Shows unless shown within the service's cool-down (or ignoring it).
  void ShowInterstitial(bool ignoreCooldown);
  void Close();  // the close button

  void Start() override;
  void Update() override;
  // It is drawn on this screen's canvas, so it goes with the screen.
  void OnDestroy() override;

 private:
  bool shown_ = false;  // as last seen, so a close is heard once
};

}  // namespace dk::game
