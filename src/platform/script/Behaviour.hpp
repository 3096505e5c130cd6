// Behaviour: the base of every game script. The host calls these hooks at
// fixed moments of the frame (see Host); scripts override what they use.
#pragma once

#include <cstdint>

#include "platform/object/Component.hpp"
#include "platform/routine/Routine.hpp"

namespace dk {

class Collider2D;
class Collider3D;
class Host;
class Input;
class Settings;
class World;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o) {}
  Behaviour& operator=(const Behaviour& o) {
    Component::operator=(o);
    return *this;
  }

  // Host hooks.
  virtual void Awake() {}   // created: right after the scene (or the script) is built
  virtual void Start() {}   // before the first Update, once enabled and active
  virtual void Update() {}  // each frame
  // Each fixed physics step, after the trigger reports (work counted per step).
  virtual void FixedUpdate() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}
  virtual void OnTouchUp() {}
  // The touch this script heard press goes on while the script stops hearing
  // it (disabled, being removed, or its object deactivated): called once, so
  // a drag can put its object back; it hears no more of that touch.
  virtual void OnTouchCancel() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerEnter(Collider3D&) {}
  virtual void OnTriggerStay(Collider3D&) {}

  // Starts a routine on this script; it runs at once up to its first wait.
  uint64_t StartRoutine(Routine&& r);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

  // The running host and its services, reached through the one context the
  // host sets while it runs (each asserts that a host runs).
  Host& host() const;
  Input& input() const;
  Settings& settings() const;
  World& world() const;

  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

  // A copy made by Instantiate starts its life afresh.
  void OnCopied() { started_ = awoken_ = false; }

 private:
  friend class World;
  friend class Host;
  friend void AwakeIfActive(Component&);
  bool started_ = false;
  bool awoken_ = false;
  uint32_t behaviourSlot_ = 0;
};

}  // namespace dk
