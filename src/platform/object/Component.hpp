// Component: the base of everything attached to a scene object, built-in
// parts (sprites, colliders, audio…) and game scripts alike.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/object/ObjectRef.hpp"
#include "platform/object/TypeId.hpp"

namespace dk {

class ClassInfo;

class Component {
 public:
  Component() = default;
  Component(const Component& o) : enabled(o.enabled) {}
  Component& operator=(const Component& o) {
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

  // Called when the object or component is about to be destroyed.
  virtual void OnDestroy() {}

 private:
  friend class World;
  ObjectRef owner_;
  TypeId typeId_ = 0;
  const ClassInfo* class_ = nullptr;
  bool pendingDestroy_ = false;
  uint32_t listSlot_ = 0;
};

}  // namespace dk
