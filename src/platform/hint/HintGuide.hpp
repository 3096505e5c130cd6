// HintGuide: a script that checks a traced path (the piping check on a bag's
// tip) names the group of boxes the child must trace now, so the idle hint
// traces the live ones of them instead of guessing.
#pragma once

#include "platform/object/ObjectRef.hpp"

namespace dk {

class HintGuide {
 public:
  // The current group of trigger boxes (empty when there is none yet).
  virtual ObjectRef HintGuideGroup() const = 0;

 protected:
  ~HintGuide() = default;
};

}  // namespace dk
