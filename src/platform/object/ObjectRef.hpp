// ObjectRef: the generational handle through which scripts, routines, tweens
// and fields hold scene objects. A handle to a destroyed object reads as
// empty; every operation on an empty handle is a logged no-op.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vec.hpp"
#include "platform/object/TypeId.hpp"

namespace dk {

class SceneObject;
class Component;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(uint32_t index, uint32_t gen, uint32_t nameId)
      : index_(index), gen_(gen), nameId_(nameId) {}

  // Looks a scene object up by exact name (first match in hierarchy order).
  static ObjectRef Find(std::string_view name);

  SceneObject* Get() const;  // nullptr when empty
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  bool operator==(const ObjectRef& o) const { return index_ == o.index_ && gen_ == o.gen_; }

  // The name this handle was made for (kept after the object is gone).
  const std::string& Name() const;
  uint32_t index() const { return index_; }
  uint32_t generation() const { return gen_; }
  uint32_t nameId() const { return nameId_; }

  // Identity and state.
  std::string Tag() const;
  void SetTag(std::string tag) const;
  void SetName(std::string name) const;
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) const;

  // Transform. Rotations are Euler degrees.
  Vec3 Position() const;
  void SetPosition(Vec3 p) const;
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p) const;
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 e) const;
  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 e) const;
  Quat Rotation() const;
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 s) const;
  Vec3 LossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Hierarchy.
  ObjectRef Parent() const;
  // Re-parents; with keepWorld the world placement stays as it was.
  void SetParent(ObjectRef parent, bool keepWorld = true) const;
  int ChildCount() const;
  ObjectRef Child(int i) const;  // logged and empty when out of range
  // A descendant by "a/b/c" path of child names.
  ObjectRef FindChild(std::string_view path) const;
  void DestroyChildren() const;

  // Survives scene loads (applies to the object's root).
  void DontDestroyOnLoad() const;
  // Destroys at the end of this frame, or `delay` seconds of scaled time later.
  void Destroy(float delay = 0) const;

  // Components.
  template <class T>
  T* GetComponent() const {  // nullptr when absent; no log
    return static_cast<T*>(
        FindComponent([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
  }
  template <class T>
  T& Get() const {  // the component, or a fresh stand-in after logging
    if (T* t = GetComponent<T>()) return *t;
    ReportMissingComponent(TypeOf<T>());
    // A fresh stand-in absorbs the operation, so content faults never crash;
    // it is this miss's own (the world keeps one per object and type), so
    // nothing written into it reaches another miss.
    std::unique_ptr<Component>& standIn = StandInSlot(TypeOf<T>());
    if (standIn)
      static_cast<T&>(*standIn) = T();
    else
      standIn = std::make_unique<T>();
    return static_cast<T&>(*standIn);
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0, n = IsValid() ? ChildCount() : 0; i < n; ++i)
      if (T* t = Child(i).template GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T& AddComponent() const {
    Component* c = AddComponentOfType(TypeOf<T>());
    return c ? static_cast<T&>(*c) : Get<T>();
  }
  template <class T>
  void RemoveComponent() const {
    if (T* t = GetComponent<T>()) RemoveComponentPtr(t);
  }

  // Calls the handler `name` on every script of this object.
  void SendMessage(std::string_view handler) const;
  void SendMessage(std::string_view handler, int arg) const;

  // Logs `missing object "NAME"` (once per name per scene) when empty.
  SceneObject* Require() const;

  // Untyped halves of the component templates.
  Component* FindComponent(bool (*match)(Component*)) const;
  void ReportMissingComponent(TypeId type) const;
  // The running world's stand-in slot for a `type` this object lacks (asserts a host runs).
  std::unique_ptr<Component>& StandInSlot(TypeId type) const;
  Component* AddComponentOfType(TypeId type) const;  // runs the created hook of a script
  void RemoveComponentPtr(Component* c) const;

 private:
  uint32_t index_ = 0, gen_ = 0, nameId_ = 0;
};

}  // namespace dk
