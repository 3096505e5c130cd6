#include "platform/anim/Animator.hpp"

#include "platform/script/ClassInfo.hpp"

namespace dk {

DK_REGISTER_CLASS(Animator) {
  c.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
  c.Field("state", &Animator::state_);
}

}  // namespace dk
