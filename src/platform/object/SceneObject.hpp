// SceneObject: one node of the loaded scene, owned by the World's arena.
// Scripts never hold a SceneObject*; they go through ObjectRef.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class Behaviour;

class SceneObject {
  // What the per-step systems (triggers, the transform cache) read of every
  // object comes first, on one cache line: placement, then the flags.
 public:
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};

 private:
  friend class World;
  Quat localRotation_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  uint8_t scriptHooks_ = 0;
  SceneObject* parentObject_ = nullptr;

 public:
  std::string name;
  std::string tag = "Untagged";
  // Set through World::SetActive, which keeps the hierarchy flags.
  bool activeSelf() const { return activeSelf_; }

  ObjectRef self;
  ObjectRef parent;  // changed only by the World (Create, Reparent)
  std::vector<ObjectRef> children;

  const Vec3& localEuler() const { return localEuler_; }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalEuler(Vec3 e) {
    localEuler_ = e;
    localRotation_ = Quat::FromEuler(e);
  }
  void SetLocalRotation(Quat q) {
    localRotation_ = q;
    localEuler_ = q.ToEuler();
  }

  std::vector<std::unique_ptr<Component>> components;

  // Right-to-left languages mirror the UI (platform/ui/RightToLeft): content
  // says whether this subtree takes part (-1: only under a UI canvas), and
  // whether it is laid out mirrored now.
  int8_t mirror = -1;
  bool laidRightToLeft = false;

  bool surviveLoads = false;
  bool destroyPending = false;
  uint64_t order = 0;      // creation order; the name index sorts by it
  uint32_t nameEpoch = 0;  // which name-index entry is this object's current one
  bool indexed = false;

  // Kept up to date by the World whenever activity, parents or destruction
  // change, so that asking costs nothing: active with every ancestor, and
  // waiting (itself or through an ancestor) to be destroyed this frame.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  bool DestroyingInHierarchy() const { return destroying_; }
  // The parent's object (null at the root), for walks that must not resolve handles.
  SceneObject* parentObject() const { return parentObject_; }
  // Its scripts in component order, and the ScriptHooks any of them overrides.
  const std::vector<Behaviour*>& scripts() const { return scripts_; }
  uint8_t scriptHooks() const { return scriptHooks_; }

 private:
  Vec3 localEuler_;
  std::vector<Behaviour*> scripts_;
};

}  // namespace dk
