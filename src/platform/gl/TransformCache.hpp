// TransformCache: world placement and activity of scene objects, looked at
// once per drawn frame (each parent once, however many children draw) and
// computed again only when the object's local placement or its parent's
// changed since.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {
class World;
}

namespace dk::gl {

// A world transform: p' = origin + ax * p.x + ay * p.y + az * p.z.
struct Affine {
  Vec3 origin, ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};
  Vec3 Apply(Vec3 p) const { return origin + ax * p.x + ay * p.y + az * p.z; }
  Vec2 Apply2(float x, float y) const {
    return {origin.x + ax.x * x + ay.x * y, origin.y + ax.y * x + ay.y * y};
  }
};

class TransformCache {
 public:
  // Forgets everything; call once per drawn frame.
  void Begin(World& w);
  // The object's world transform (identity for an empty handle).
  const Affine& Get(ObjectRef r);
  bool ActiveInHierarchy(ObjectRef r);
  // The creation order of the object (UI draws in hierarchy order).
  uint64_t Order(ObjectRef r);

 private:
  struct Entry {
    uint32_t stamp = 0;    // the frame it was last looked at in (0: never)
    uint32_t changed = 0;  // the frame its transform was last computed in
    uint32_t gen = 0, parent = 0, parentGen = 0;
    bool active = false;
    uint64_t order = 0;
    Vec3 position, scale;  // the local placement `m` was computed from
    Quat rotation;
    Affine m;
  };
  Entry* Resolve(ObjectRef r);
  World* world_ = nullptr;
  uint32_t stamp_ = 0;
  std::vector<Entry> entries_;
  Affine identity_;
};

}  // namespace dk::gl
