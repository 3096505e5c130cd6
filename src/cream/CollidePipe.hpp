// CollidePipe: the piping bag of the masking scene's round blobs (variant
// 2). While the bag rests on a blob (tags "Check1".."Check4"), the blob's
// cream grows opaque; each full blob is counted once, and the fourth hands
// over to the pattern pass.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CollidePipe : public dk::Behaviour {
 public:
  int A = 0;  // blobs filled since the last hand-over

  void OnTriggerStay(dk::Collider3D& other) override;
  void Update() override;
};

}  // namespace dk::game
