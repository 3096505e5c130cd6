// ComponentRef<T>: a script field that names a component through its object
// (an animator, another script). It holds the object's handle, so it goes
// empty with the object.
#pragma once

#include "platform/object/ObjectRef.hpp"

namespace dk {

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(ObjectRef o) : object(o) {}  // NOLINT: fields assign from handles

  ObjectRef object;

  T* get() const { return object.template GetComponent<T>(); }
  explicit operator bool() const { return get() != nullptr; }
  // The component, or a logged stand-in when it is gone.
  T& operator*() const { return object.template Get<T>(); }
  T* operator->() const { return &object.template Get<T>(); }
};

}  // namespace dk
