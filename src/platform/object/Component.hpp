// Component: the base of everything attached to a scene object, built-in
// parts (sprites, colliders, audio…) and game scripts alike.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/object/ObjectRef.hpp"
#include "platform/object/TypeId.hpp"

namespace dk {

class ClassInfo;
class SceneObject;

// The trigger hooks a script class overrides, found when it registers, so
// that the physics step calls only scripts that listen; and whether it
// follows a held finger (a drag script, which the touch lint looks for) or
// answers a press (both tell the idle hint what a child can do).
enum ScriptHook : uint8_t {
  kHookTriggerEnter2D = 1,
  kHookTriggerStay2D = 2,
  kHookTriggerEnter = 4,
  kHookTriggerStay = 8,
  kHookTouchDrag = 16,
  kHookTouchDown = 32,
};

class Component {
 public:
  Component() = default;
  Component(const Component& o) : enabled(o.enabled) {}
  // Only the flag: a copy belongs to its own object.
  Component& operator=(const Component& o) {  // NOLINT(bugprone-unhandled-self-assignment)
    enabled = o.enabled;
    return *this;
  }
  virtual ~Component() = default;

  bool enabled = true;

  ObjectRef gameObject() const { return owner_; }
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsBeingDestroyed() const { return pendingDestroy_; }
  TypeId typeId() const { return typeId_; }
  const ClassInfo* classInfo() const { return class_; }
  // Known once the component is added: whether it is a game script (a
  // Behaviour) and which ScriptHooks its class overrides.
  bool isScript() const { return script_; }
  uint8_t hooks() const { return hooks_; }
  // For the engine: the object the component is on (null until it is
  // added). It lives as long as the component, which its object owns.
  SceneObject* ownerObject() const { return object_; }

  // Called when the object or component is about to be destroyed.
  virtual void OnDestroy() {}

 private:
  friend class World;
  ObjectRef owner_;
  SceneObject* object_ = nullptr;
  TypeId typeId_ = 0;
  const ClassInfo* class_ = nullptr;
  bool pendingDestroy_ = false;
  bool script_ = false;
  uint8_t hooks_ = 0;
  uint32_t listSlot_ = 0;
};

}  // namespace dk
