// RayCastCount: counts the cut. Each physics step while the finger is held,
// the cut marker (tag "bee") under it loses its collider and is removed and
// counted in GameManager.CountRay; the 31st marker finishes the cut: the line
// and the counter go, the knife flies off, the cut piece and "Button" come in.
#pragma once

#include "game/Doors.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class RayCastCount : public dk::Behaviour, public CuttingCheck {
 public:
  void StartChecking() override { enabled = true; }
  // Tags its own object "bee" and names it "ColliderContainer".
  void Start() override;
  void FixedUpdate() override;

  static constexpr int kMarkersBeforeFinish = 30;  // the hit that finds this many finishes

 private:
  void Finish();
};

}  // namespace dk::game
