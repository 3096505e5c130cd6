/*
 * Owns the scene's objects in reusable slots and keeps the lists that find them by name and by
 * component type, with scripts in a list of their own. A handle pairs a slot index with a
 * generation that goes up when the object dies, so old handles stop resolving. Destroy and
 * RemoveComponent only mark and queue; EndOfFrame does the work and then closes the gaps in the
 * component lists, while UnloadScene and Clear destroy at once. Activity and destruction flags are
 * cached on each object and must be refreshed whenever their inputs change. Instantiate copies a
 * whole subtree first and redirects its inner references afterwards.
 */
#include "platform/object/World.hpp"

#include <algorithm>

#include "platform/base/Context.hpp"
#include "platform/base/Log.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk {

// Starts at 1, so 0 stays the type id of a component not yet added.
TypeId NextTypeId() {
  static TypeId next = 1;
  return next++;
}

World::World() {
  names_.emplace_back("");  // id 0: a handle that was never set
  nameIds_.emplace("", 0);
  slots_.emplace_back();  // index 0 is never used, so a default handle is empty
}

// Clears while the members still exist, because OnDestroy hooks and the destroyed callback run
// from here.
World::~World() {
  Clear();
}

World* World::Current() {
  Context* c = CurrentContext();
  return c ? c->world : nullptr;
}

// Equal names share one id. Names are only ever appended here, so an id held by a handle keeps its
// meaning after the object is gone.
uint32_t World::Intern(std::string_view name) {
  auto it = nameIds_.find(name);
  if (it != nameIds_.end()) return it->second;
  uint32_t id = uint32_t(names_.size());
  names_.emplace_back(name);
  nameIds_.emplace(std::string(name), id);
  return id;
}

ObjectRef World::Create(std::string name, ObjectRef parent) {
  uint32_t index;
  if (!free_.empty()) {
    // A reused slot already had its generation raised in DestroyNow, so handles to its former
    // object do not match the new one.
    index = free_.back();
    free_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.obj = std::make_unique<SceneObject>();
  SceneObject& o = *s.obj;
  o.name = std::move(name);
  o.order = nextOrder_++;
  o.self = ObjectRef(index, s.gen, Intern(o.name));
  ++live_;
  // Needs the name, order and self handle set above, as the index entry is built from them.
  IndexName(o);
  // A new object is active itself, so the parent's flags are its own; no refresh is needed. An
  // empty parent handle makes it a root.
  if (SceneObject* p = Resolve(parent)) {
    o.parent = parent;
    o.parentObject_ = p;
    o.activeInHierarchy_ = p->activeInHierarchy_;
    o.destroying_ = p->destroying_;
    p->children.push_back(o.self);
  }
  return o.self;
}

// Call after changing activeSelf_, destroyPending or the parent. A child that is active itself
// below an inactive parent comes out inactive.
void World::RefreshHierarchy(SceneObject& o) {
  const SceneObject* p = o.parentObject_;
  bool active = o.activeSelf_ && (!p || p->activeInHierarchy_);
  bool destroying = o.destroyPending || (p && p->destroying_);
  // Flags that did not change here did not change below either.
  if (active == o.activeInHierarchy_ && destroying == o.destroying_) return;
  o.activeInHierarchy_ = active;
  o.destroying_ = destroying;
  for (ObjectRef c : o.children)
    if (SceneObject* child = Resolve(c)) RefreshHierarchy(*child);
}

void World::SetActive(SceneObject& o, bool active) {
  o.activeSelf_ = active;
  RefreshHierarchy(o);
}

// Moves the object to the end of the new parent's children and leaves its local placement alone;
// SetParent restores the world placement. The caller must rule out cycles, as SetParent does,
// since walks up the parent chain would not end in one.
void World::Reparent(SceneObject& o, ObjectRef parent) {
  if (SceneObject* old = o.parentObject_) {
    auto& ch = old->children;
    ch.erase(std::remove(ch.begin(), ch.end(), o.self), ch.end());
  }
  SceneObject* np = Resolve(parent);
  o.parent = np ? parent : ObjectRef();
  o.parentObject_ = np;
  if (np) np->children.push_back(o.self);
  RefreshHierarchy(o);
}

void World::IndexName(SceneObject& o) {
  NameList& list = byName_[o.name];
  // A new epoch turns older entries of this object stale. Renamed from A to B and back, it may
  // have two entries under A, and only the one with the latest epoch counts.
  o.nameEpoch = ++nameEpoch_;
  o.indexed = true;
  NameEntry e{o.order, o.self, o.nameEpoch};
  // Keep creation order so that the first live entry is the first match; new
  // objects are the newest, so this is an append but for renames.
  if (list.entries.empty() || list.entries.back().order < o.order) {
    list.entries.push_back(e);
    return;
  }
  // A renamed object goes in by age: order 5 lands between 2 and 7.
  auto pos = std::upper_bound(list.entries.begin(), list.entries.end(), o.order,
                              [](uint64_t ord, const NameEntry& x) { return ord < x.order; });
  list.entries.insert(pos, e);
}

bool World::IsLive(const NameEntry& e) const {
  const SceneObject* o = Resolve(e.ref);
  return o && o->indexed && o->nameEpoch == e.epoch;
}

// Must run while o.name is still the name it was indexed under. Clearing the flag first lets the
// compaction below drop this object's own entry as well.
void World::UnindexName(SceneObject& o) {
  if (!o.indexed) return;
  o.indexed = false;
  auto it = byName_.find(o.name);
  if (it == byName_.end()) return;
  // Entries go stale in O(1); the list is compacted once half of it is stale,
  // so many objects sharing one name (bites, crumbs) come and go cheaply.
  NameList& list = it->second;
  // With four entries, the first removal only counts (2 < 4) and the second compacts (4 < 4
  // fails).
  if (++list.stale * 2 < list.entries.size()) return;
  std::erase_if(list.entries, [&](const NameEntry& e) { return !IsLive(e); });
  list.stale = 0;
  if (list.entries.empty()) byName_.erase(it);
}

void World::Rename(SceneObject& o, std::string name) {
  // The order matters: leave the old name's list, change the name, remake the self handle with the
  // new name id, then index that handle. Handles made earlier stay equal, because comparison
  // ignores the name id.
  UnindexName(o);
  o.name = std::move(name);
  o.self = ObjectRef(o.self.index(), o.self.generation(), Intern(o.name));
  IndexName(o);
}

ObjectRef World::Find(std::string_view name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    for (const NameEntry& e : it->second.entries)
      if (IsLive(e))
        if (SceneObject* o = Resolve(e.ref); !o->destroyPending) return o->self;
  }
  // The empty handle remembers the name that was sought, for the log line when it is used.
  return ObjectRef(0, 0, Intern(name));
}

std::vector<ObjectRef> World::Roots() const {
  std::vector<std::pair<uint64_t, ObjectRef>> roots;
  for (const Slot& s : slots_)
    if (s.obj && !s.obj->parent.IsValid()) roots.emplace_back(s.obj->order, s.obj->self);
  // Slots are reused, so their order says nothing about age; the creation order does.
  std::sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<ObjectRef> out;
  out.reserve(roots.size());
  for (auto& r : roots) out.push_back(r.second);
  return out;
}

// ---- components ----

Component& World::AddComponent(ObjectRef r, std::unique_ptr<Component> c, const ClassInfo& info) {
  SceneObject* o = Resolve(r);
  assert(o && "AddComponent on an empty handle");
  c->owner_ = r;
  c->object_ = o;
  c->typeId_ = info.type;
  // Only the pointer is kept, so the class info must outlive the component.
  c->class_ = &info;
  c->pendingDestroy_ = false;
  c->script_ = info.script;
  c->hooks_ = info.hooks;
  // Type ids index this table directly: the first component of type 7 grows a shorter table to 8
  // lists.
  if (byType_.size() <= info.type) byType_.resize(info.type + 1);
  // The remembered position lets DetachComponent clear the entry without a search.
  c->listSlot_ = uint32_t(byType_[info.type].size());
  byType_[info.type].push_back(c.get());
  if (c->script_) {
    auto* b = static_cast<Behaviour*>(c.get());
    b->behaviourSlot_ = uint32_t(behaviours_.size());
    behaviours_.push_back(b);
    o->scripts_.push_back(b);
    o->scriptHooks_ |= info.hooks;
  }
  o->components.push_back(std::move(c));
  return *o->components.back();
}

// Entries can be null between a detach and the next CompactLists, so callers must check them.
// Adding a component may move the lists; do not hold the reference across that.
const std::vector<Component*>& World::ComponentsOf(TypeId type) const {
  static const std::vector<Component*> kNone;
  return type < byType_.size() ? byType_[type] : kNone;
}

void World::RemoveComponent(Component& c) {
  if (c.pendingDestroy_) return;
  // The flag hides the component from lookups at once and keeps a second call from queueing it
  // twice.
  c.pendingDestroy_ = true;
  pendingRemove_.push_back(&c);
}

void World::DetachComponent(Component& c) {
  // The hook and the callback run first, while the component is still listed and its object still
  // resolves.
  c.OnDestroy();
  if (onComponentDestroyed) onComponentDestroyed(c);
  // Nulled, not erased: erasing would shift later entries and make their stored slots wrong.
  byType_[c.typeId_][c.listSlot_] = nullptr;
  if (c.script_) behaviours_[static_cast<Behaviour&>(c).behaviourSlot_] = nullptr;
  listsDirty_ = true;
}

void World::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  for (auto& list : byType_) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // In [A, null, C], C moves from 2 to 1 and must be told, or its own detach would clear the
    // wrong place.
    for (size_t i = 0; i < list.size(); ++i) list[i]->listSlot_ = uint32_t(i);
  }
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                    behaviours_.end());
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = uint32_t(i);
}

// ---- destruction ----

void World::Destroy(ObjectRef r, float delay) {
  SceneObject* o = Resolve(r);
  if (!o) {
    ReportMissing(r.nameId());
    return;
  }
  if (delay > 0) {
    // Counted from the time given to the last EndOfFrame. Until it falls due, the object is not
    // marked and can still be found.
    delayed_.push_back({r, now_ + delay});
    return;
  }
  if (o->destroyPending) return;
  // Set before the refresh, which reads it and passes the state on to the children.
  o->destroyPending = true;
  RefreshHierarchy(*o);
  pendingDestroy_.push_back(r);
}

void World::DestroyNow(ObjectRef r, bool detach) {
  SceneObject* o = Resolve(r);
  if (!o) return;
  // Children first, last to first, like unwinding the hierarchy. They need
  // not leave this object's child list one by one: it goes with them.
  auto kids = std::move(o->children);
  o->children.clear();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) DestroyNow(*it, false);
  for (auto& c : o->components) DetachComponent(*c);
  SceneObject* p = detach ? Resolve(o->parent) : nullptr;
  if (p) {
    // Searched from the back: children are usually cleared last to first.
    auto& ch = p->children;
    auto it = std::find(ch.rbegin(), ch.rend(), r);
    // Turns the reverse iterator into a forward one on the same element; base() alone points one
    // past it.
    if (it != ch.rend()) ch.erase(std::next(it).base());
  }
  UnindexName(*o);
  Slot& s = slots_[r.index()];
  std::unique_ptr<SceneObject> dying = std::move(s.obj);
  // Raised before the destructors run, so that they cannot reach the half-dead object through its
  // handle.
  ++s.gen;
  free_.push_back(r.index());
  --live_;
  dying.reset();  // component destructors run with the handle already empty
}

void World::EndOfFrame(double now) {
  now_ = now;
  if (!delayed_.empty()) {
    // Puts the due entries at the back, with both groups in their queued order. The small
    // tolerance lets a time that rounding left just above now still fire in this frame.
    auto due = std::stable_partition(delayed_.begin(), delayed_.end(),
                                     [&](const Delayed& d) { return d.at > now + 1e-9; });
    std::vector<Delayed> fire(due, delayed_.end());
    delayed_.erase(due, delayed_.end());
    // An object destroyed meanwhile has nothing left to destroy.
    for (auto& d : fire)
      if (Resolve(d.ref)) Destroy(d.ref);
  }
  // Destroying may queue more (OnDestroy handlers), so loop until quiet.
  while (!pendingRemove_.empty() || !pendingDestroy_.empty()) {
    // Takes the queue over, so removals requested by OnDestroy collect for the next pass and do
    // not disturb this loop. Removals precede destructions because the queue holds raw pointers,
    // and an object destroyed first would take its queued components with it.
    auto removes = std::move(pendingRemove_);
    pendingRemove_.clear();
    for (Component* c : removes) {
      SceneObject* o = Resolve(c->owner_);
      if (!o) continue;
      auto it = std::find_if(o->components.begin(), o->components.end(),
                             [&](auto& p) { return p.get() == c; });
      if (it == o->components.end()) continue;
      DetachComponent(*c);
      if (c->script_) {
        std::erase(o->scripts_, static_cast<Behaviour*>(c));
        // Rebuilt from the remaining scripts, since a bit may be shared: with hooks 3 and 2,
        // removing the first must leave 2.
        o->scriptHooks_ = 0;
        for (Behaviour* b : o->scripts_) o->scriptHooks_ |= b->hooks();
      }
      // Held until the end of this turn, so the destructor runs after the component has left its
      // object's list.
      std::unique_ptr<Component> dying = std::move(*it);
      o->components.erase(it);
    }
    auto destroys = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // An object already destroyed along with its parent no longer resolves and is skipped.
    for (ObjectRef r : destroys) DestroyNow(r);
  }
  CompactLists();
}

void World::UnloadScene() {
  // Roots returns a copy, so destroying objects does not upset the walk.
  for (ObjectRef r : Roots()) {
    SceneObject* o = Resolve(r);
    if (o && !o->surviveLoads) DestroyNow(r);
  }
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [&](ObjectRef r) { return !Resolve(r); }),
                        pendingDestroy_.end());
  pendingRemove_.clear();  // any survivors' pending removals are dropped with the scene
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [&](const Delayed& d) { return !Resolve(d.ref); }),
                 delayed_.end());
  CompactLists();
  ResetMissingReports();
  reportedComponents_.clear();
}

void World::Clear() {
  for (ObjectRef r : Roots()) DestroyNow(r);
  pendingDestroy_.clear();
  pendingRemove_.clear();
  delayed_.clear();
  CompactLists();
}

// ---- copying ----

ObjectRef World::CloneTree(ObjectRef src, ObjectRef parent, RefRemap& remap,
                           std::vector<Component*>& copies) {
  // These pointers survive the Create calls below: slots own their objects through unique_ptr, so
  // a growing slot table does not move them. The source must resolve; Instantiate checks that.
  SceneObject* s = Resolve(src);
  ObjectRef dst = Create(s->name, parent);
  SceneObject* d = Resolve(dst);
  d->tag = s->tag;
  SetActive(*d, s->activeSelf_);
  d->localPosition = s->localPosition;
  d->localScale = s->localScale;
  d->SetLocalEuler(s->localEuler());
  d->mirror = s->mirror;
  d->laidRightToLeft = s->laidRightToLeft;
  // Filled as the tree is copied and used by Instantiate once it is complete, because a field may
  // refer to an object copied later.
  remap.map[RefRemap::Key(src)] = dst;
  for (auto& c : s->components) {
    if (c->IsBeingDestroyed()) continue;
    const ClassInfo& info = *c->class_;
    copies.push_back(&AddComponent(dst, info.clone(*c), info));
  }
  auto kids = s->children;
  for (ObjectRef k : kids) CloneTree(k, dst, remap, copies);
  return dst;
}

ObjectRef World::Instantiate(ObjectRef src) {
  SceneObject* s = Resolve(src);
  if (!s) {
    ReportMissing(src.nameId());
    return {};
  }
  return Instantiate(src, src.Position(), s->parent);
}

ObjectRef World::Instantiate(ObjectRef src, Vec3 position, ObjectRef parent) {
  SceneObject* s = Resolve(src);
  if (!s) {
    ReportMissing(src.nameId());
    return {};
  }
  RefRemap remap;
  std::vector<Component*> copies;
  Vec3 worldEuler = src.EulerAngles();
  Vec3 lossy = src.LossyScale();
  ObjectRef dst = CloneTree(src, {}, remap, copies);
  // References inside the copied subtree point at the copies.
  for (Component* c : copies)
    for (const FieldInfo& f : c->class_->fields) f.remap(*c, remap);
  // The copy is a root at this point, so world values go straight into its local ones. A source of
  // scale 3 below a parent of 2 gives 6 here, and SetParent below the same parent turns it back
  // into 3.
  Resolve(dst)->localScale = lossy;
  dst.SetEulerAngles(worldEuler);
  dst.SetPosition(position);
  Rename(*Resolve(dst), s->name + "(Clone)");
  dst = Resolve(dst)->self;  // the handle names the copy, so its log lines do
  if (parent.IsValid()) dst.SetParent(parent, true);
  // Last, so that scripts see their final references, name, placement and parent.
  for (Component* c : copies)
    if (c->isScript()) static_cast<Behaviour*>(c)->OnCopied();
  return dst;
}

// ---- missing objects ----

void World::ReportMissing(uint32_t nameId) {
  // Keyed by name, so several lost objects of one name log a single line.
  if (!reported_.insert(nameId).second) return;
  LogWarn("missing object \"" + names_[nameId] + "\"");
}

void World::ReportMissingComponent(ObjectRef r, std::string_view type) {
  std::string line = "missing component " + std::string(type) + " on \"" + r.Name() + "\"";
  // The whole line is the key: the same type missing on an object of another name is still logged.
  if (reportedComponents_.insert(line).second) LogWarn(line);
}

}  // namespace dk
