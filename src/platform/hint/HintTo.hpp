// HintTo: what a scene declares about the idle hint where the rule cannot
// find it (see IdleHints.hpp). On a pressable object:
//   "to"    the object a drag of it leads to (instead of the nearest trigger
//           listener);
//   "trace" where the guide a drag traces lies, for a drag whose checker
//           does not say (HintGuide.hpp): the hand traces the live boxes of
//           the first group under it (depth first) that has any;
//   "at"    a tap's hand points at this object's picture instead (a press
//           anywhere on a backdrop bites the dessert drawn over it);
//   "skip"  never hint this object (chrome a child needs no help with, or a
//           button that leads out of play, like rating).
// "to" and "trace" make the object a drag for the hint even when its drag
// script is not of the usual kind; "at" changes only where the hand points.
#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class HintTo : public Component {
 public:
  ObjectRef to;
  ObjectRef trace;
  ObjectRef at;
  bool skip = false;
};

}  // namespace dk
