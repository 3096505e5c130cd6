// Animator: bool parameters that switch between clips of a controller
// (content/anim/NAME.json); clips move transforms and sprites and raise
// animation events that call handlers by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/object/Component.hpp"

namespace dk {

class Animator : public Component {
 public:
  std::string controller;  // content/anim/<controller>.json
  float speed = 1;

  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool GetBool(std::string_view name) const {
    auto it = bools_.find(std::string(name));
    return it != bools_.end() && it->second;
  }
  const std::map<std::string, bool>& bools() const { return bools_; }
  // Jumps to a state by name.
  void Play(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0;
  }
  const std::string& state() const { return state_; }
  float stateTime() const { return stateTime_; }

  // Playback state, driven by the animation system.
  std::string state_;
  float stateTime_ = 0;

 private:
  std::map<std::string, bool> bools_;
};

}  // namespace dk
