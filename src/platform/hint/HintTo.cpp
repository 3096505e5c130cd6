/*
 * Registers the four hint fields under the names scene data uses for them.
 */
#include "platform/hint/HintTo.hpp"

#include "platform/object/ClassInfo.hpp"

namespace dk {

DK_REGISTER_CLASS(HintTo) {
  c.Field("to", &HintTo::to)
      .Field("trace", &HintTo::trace)
      .Field("at", &HintTo::at)
      .Field("skip", &HintTo::skip);
}

}  // namespace dk
