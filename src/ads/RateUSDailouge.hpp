// RateUSDailouge: the rate dialog of a chain's last scene. Every request is
// counted in the "ratecount" setting across runs; the dialog opens on the
// even ones (the 2nd, 4th, ...).
#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class RateUSDailouge : public dk::Behaviour {
 public:
  dk::ObjectRef CallOut;
  dk::ComponentRef<dk::AudioSource> aSrc;

  void Awake() override;
  void ShowCallOut();
  void CloseCallOut();
  // Opens the store page; the dialog stays open.
  void RateUs();
};

}  // namespace dk::game
