// NailCol: the cut along the dotted path. The cutting object carries it;
// each path marker (tag "Lip") it enters is used up, and once no more than
// `triggeredObjs` markers remain besides the one touched, the cut is done:
// the cutter and the path go, the top part swaps and the centre nail
// becomes tappable.
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class NailCol : public dk::Behaviour {
 public:
  int triggeredObjs = 0;  // markers that may remain when the cut counts as done
  dk::ObjectRef Coliiders;

  void OnTriggerEnter(dk::Collider3D& other) override;

  bool cutDone() const { return done_; }

 private:
  void FinishCut();
  // Markers of `Coliiders` not yet used up (a used one waits for the end of
  // the frame to go).
  int MarkersLeft() const;
  bool done_ = false;
};

}  // namespace dk::game
