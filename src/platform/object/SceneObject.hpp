// SceneObject: one node of the loaded scene, owned by the World's arena.
// Scripts never hold a SceneObject*; they go through ObjectRef.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class SceneObject {
 public:
  std::string name;
  std::string tag = "Untagged";
  bool activeSelf = true;

  ObjectRef self;
  ObjectRef parent;
  std::vector<ObjectRef> children;

  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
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

  bool surviveLoads = false;
  bool destroyPending = false;
  uint64_t order = 0;      // creation order; the name index sorts by it
  uint32_t nameEpoch = 0;  // which name-index entry is this object's current one
  bool indexed = false;

  bool ActiveInHierarchy() const;

 private:
  Vec3 localEuler_;
  Quat localRotation_;
};

}  // namespace dk
