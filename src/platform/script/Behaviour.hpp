// Behaviour: the base of every game script. The host calls these hooks at
// fixed moments of the frame (see Host); scripts override what they use.
#pragma once

#include <cstdint>

#include "platform/object/Component.hpp"
#include "platform/routine/Routine.hpp"

namespace dk {

class Collider2D;
class Collider3D;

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
  virtual void OnTouchDown() {}
  virtual void OnTouchDrag() {}
  virtual void OnTouchUp() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerEnter(Collider3D&) {}
  virtual void OnTriggerStay(Collider3D&) {}

  // Starts a routine on this script; it runs at once up to its first wait.
  uint64_t StartRoutine(Routine&& r);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

  // True when an older object of the same name already survives scene
  // loads carrying a script of this class: this one is a later copy, made
  // because its scene was entered again.
  bool HasEarlierSurvivor() const;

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
