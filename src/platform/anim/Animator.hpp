// Animator: bool parameters that switch between clips of a controller
// (content/anim/NAME.json); clips move transforms and sprites and raise
// animation events that call handlers by name on the animator's object.
// It advances in the animation phase with scaled time × speed while it is
// enabled and its object is active; disabled, it holds where it is.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.hpp"

namespace dk {

namespace anim {
struct Controller;
struct State;
}  // namespace anim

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
  // Jumps to a state by name, from its start.
  void Play(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0;
    ++plays_;
  }
  const std::string& state() const { return state_; }
  float stateTime() const { return stateTime_; }
  // The state's clip does not loop and has played to its end (it holds its last pose).
  bool HasFinished() const { return run_.done; }

  // Steps playback by `dt` seconds of scaled time (the animation phase does this).
  void Advance(float dt);

  // Playback state, driven by the animation system.
  std::string state_;
  float stateTime_ = 0;

 private:
  bool Resolve();
  void Enter();
  void Pose(float t);
  void FireEvents(double from, double to, bool fromInclusive);
  void WarnOnce(const std::string& text);

  std::map<std::string, bool> bools_;
  uint64_t plays_ = 0;

  // Per-animator playback; a copy of the object starts afresh.
  struct Run {
    bool resolved = false, started = false, done = false;
    const anim::Controller* ctrl = nullptr;
    const anim::State* state = nullptr;
    uint64_t seenPlays = 0, entries = 0;
    double time = 0;                 // the state time, summed in double as routine waits are
    std::vector<ObjectRef> targets;  // per track of the state's clip
    std::vector<std::string> warned;
    Run() = default;
    Run(const Run&) {}
    // A copy starts its own run: nothing of another animator's run is copied.
    Run& operator=(const Run&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  } run_;
};

}  // namespace dk
