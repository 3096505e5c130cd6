// World: the arena of scene objects, their name index, per-type component
// lists and deferred destruction. One World is "current" at a time (the
// running host's); ObjectRef resolves through it.
#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/ClassInfo.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/object/SceneObject.hpp"

namespace dk {

class Behaviour;
void AwakeIfActive(Component& c);

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // Creation and lookup.
  ObjectRef Create(std::string name, ObjectRef parent = {});
  SceneObject* Resolve(ObjectRef r) const {
    if (r.index() >= slots_.size()) return nullptr;
    const Slot& s = slots_[r.index()];
    return (s.gen == r.generation() && s.obj) ? s.obj.get() : nullptr;
  }
  ObjectRef Find(std::string_view name);
  // A copy of `src` (subtree, components, script fields) placed at `position`,
  // named "NAME(Clone)"; the handle returned carries that name.
  ObjectRef Instantiate(ObjectRef src, Vec3 position, ObjectRef parent = {});
  ObjectRef Instantiate(ObjectRef src);
  void Rename(SceneObject& o, std::string name);
  // Hierarchy changes go through these, which keep every object's
  // ActiveInHierarchy, DestroyingInHierarchy and parent pointer up to date.
  void SetActive(SceneObject& o, bool active);
  // Moves `o` and its subtree below `parent` (empty: to the root), last
  // among its children; the caller keeps the placement it wants.
  void Reparent(SceneObject& o, ObjectRef parent);
  std::vector<ObjectRef> Roots() const;
  size_t ObjectCount() const { return live_; }

  // Destruction: deferred to EndOfFrame (or a delay of scaled time). A delayed
  // destroy whose object is gone by then does nothing, silently.
  void Destroy(ObjectRef r, float delay = 0);
  void EndOfFrame(double now);
  // For the loader and the host only: destroys now, mid-frame.
  void DestroyImmediate(ObjectRef r) { DestroyNow(r); }
  // Destroys every object not marked to survive loads, at once.
  void UnloadScene();
  void Clear();

  // Components.
  Component& AddComponent(ObjectRef r, std::unique_ptr<Component> c, const ClassInfo& info);
  template <class T>
  T& AddComponent(ObjectRef r) {
    const ClassInfo* info = ClassRegistry::Get().Find(TypeOf<T>());
    assert(info && "component class not registered");
    return static_cast<T&>(AddComponent(r, info->create(), *info));
  }
  void RemoveComponent(Component& c);  // deferred to end of frame
  // Live components of exactly this class, in creation order (may hold nulls
  // until the end of frame compacts the list).
  const std::vector<Component*>& ComponentsOf(TypeId type) const;
  // Calls fn(T&) for each live T that is enabled on an active object. By
  // index and re-fetched, so fn may add components (they wait a frame).
  template <class T, class Fn>
  void ForEachActive(Fn&& fn) const {
    const std::vector<Component*>& list = ComponentsOf(TypeOf<T>());
    for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i)
      if (Component* c = list[i]; c && c->IsActiveAndEnabled()) fn(static_cast<T&>(*c));
  }
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : ComponentsOf(TypeOf<T>()))
      if (c && !c->IsBeingDestroyed()) return static_cast<T*>(c);
    return nullptr;
  }
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }

  // Names.
  uint32_t Intern(std::string_view name);
  const std::string& NameOf(uint32_t id) const { return names_[id]; }
  // Logs `missing object "NAME"` once per name per scene.
  void ReportMissing(uint32_t nameId);
  void ReportMissingComponent(ObjectRef r, std::string_view type);
  void ResetMissingReports() { reported_.clear(); }
  // What ObjectRef::Get<T>() hands out for a missing component: one per
  // object (or missing name) and type, kept for the world's life.
  std::unique_ptr<Component>& StandIn(ObjectRef r, TypeId type) {
    return standIns_[{r.index(), r.generation(), r.nameId(), type}];
  }

  // Called for every component as it leaves the world (routines, systems).
  std::function<void(Component&)> onComponentDestroyed;

 private:
  std::map<std::tuple<uint32_t, uint32_t, uint32_t, TypeId>, std::unique_ptr<Component>> standIns_;
  struct Slot {
    std::unique_ptr<SceneObject> obj;
    uint32_t gen = 1;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Delayed {
    ObjectRef ref;
    double at;
  };

  // Recomputes o's hierarchy flags from its parent and, where they change, its subtree's.
  void RefreshHierarchy(SceneObject& o);
  void IndexName(SceneObject& o);
  void UnindexName(SceneObject& o);
  void DestroyNow(ObjectRef r, bool detach = true);
  void DetachComponent(Component& c);
  void CompactLists();
  ObjectRef CloneTree(ObjectRef src, ObjectRef parent, RefRemap& remap,
                      std::vector<Component*>& copies);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 1;
  struct NameEntry {
    uint64_t order;
    ObjectRef ref;
    uint32_t epoch;
  };
  struct NameList {
    std::vector<NameEntry> entries;
    size_t stale = 0;
  };
  bool IsLive(const NameEntry& e) const;
  std::unordered_map<std::string, NameList, NameHash, std::equal_to<>> byName_;
  uint32_t nameEpoch_ = 0;
  std::vector<std::string> names_;
  std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> nameIds_;
  std::unordered_set<uint32_t> reported_;
  std::unordered_set<std::string> reportedComponents_;

  std::vector<std::vector<Component*>> byType_;
  std::vector<Behaviour*> behaviours_;
  bool listsDirty_ = false;
  std::vector<ObjectRef> pendingDestroy_;
  std::vector<Component*> pendingRemove_;
  std::vector<Delayed> delayed_;
  double now_ = 0;
};

}  // namespace dk
