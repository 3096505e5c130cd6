/*
 * Carries out what scripts ask of a scene object through its handle. Calls resolve the handle
 * afresh in the current World and keep no object pointer between them; operations usually go
 * through Require, which logs a miss, and then return a neutral value or do nothing. Placement is
 * stored relative to the parent, so world values are worked out by recursing up the parent chain.
 * Changes that touch the World's own lists or flags (name, activity, parent, destruction,
 * components) are handed to it, while plain fields are written directly.
 */
#include "platform/object/ObjectRef.hpp"

#include <algorithm>
#include <cassert>

#include "platform/base/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk {

namespace {
const std::string kEmpty;

// Divides axis by axis. An axis with zero scale gives 0, so a flattened object does not spread
// infinities or NaNs into positions and scales.
Vec3 SafeDiv(Vec3 a, Vec3 b) {
  auto d = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

// A component queued for removal counts as inactive at once, although it stays in the World's
// lists until the end of the frame.
bool Component::IsActiveAndEnabled() const {
  return enabled && !pendingDestroy_ && object_ && object_->ActiveInHierarchy();
}

ObjectRef ObjectRef::Find(std::string_view name) {
  World* w = World::Current();
  return w ? w->Find(name) : ObjectRef();
}

SceneObject* ObjectRef::Get() const {
  World* w = World::Current();
  return w ? w->Resolve(*this) : nullptr;
}

// The logging form of Get. A non-null result also proves that a World is current, which is why the
// setters below use World::Current() unchecked.
SceneObject* ObjectRef::Require() const {
  SceneObject* o = Get();
  if (!o)
    if (World* w = World::Current()) w->ReportMissing(nameId_);
  return o;
}

// A live object gives its present name, even if it was renamed after this handle was made.
const std::string& ObjectRef::Name() const {
  World* w = World::Current();
  if (SceneObject* o = Get()) return o->name;
  return w ? w->NameOf(nameId_) : kEmpty;
}

std::string ObjectRef::Tag() const {
  SceneObject* o = Require();
  return o ? o->tag : std::string();
}
void ObjectRef::SetTag(std::string tag) const {
  if (SceneObject* o = Require()) o->tag = std::move(tag);
}
void ObjectRef::SetName(std::string name) const {
  if (SceneObject* o = Require()) World::Current()->Rename(*o, std::move(name));
}
bool ObjectRef::ActiveSelf() const {
  SceneObject* o = Require();
  return o && o->activeSelf();
}
bool ObjectRef::ActiveInHierarchy() const {
  SceneObject* o = Require();
  return o && o->ActiveInHierarchy();
}
void ObjectRef::SetActive(bool active) const {
  if (SceneObject* o = Require()) World::Current()->SetActive(*o, active);
}

// ---- transform ----

Vec3 ObjectRef::TransformPoint(Vec3 v) const {
  SceneObject* o = Require();
  if (!o) return v;
  // Scale, then rotate, then move; the parent then does the same to the result. With position
  // (10,0,0), scale 2 and no rotation, (1,0,0) becomes (12,0,0).
  Vec3 r = o->localPosition + o->localRotation().Rotate(Scale(o->localScale, v));
  return o->parent.IsValid() ? o->parent.TransformPoint(r) : r;
}

Vec3 ObjectRef::InverseTransformPoint(Vec3 w) const {
  SceneObject* o = Require();
  if (!o) return w;
  // Undoes TransformPoint in reverse: the outermost parent first, then this object's move,
  // rotation and scale. With the same numbers, 12 becomes 2 and then 1.
  if (o->parent.IsValid()) w = o->parent.InverseTransformPoint(w);
  return SafeDiv(o->localRotation().Inverse().Rotate(w - o->localPosition), o->localScale);
}

Vec3 ObjectRef::Position() const {
  SceneObject* o = Require();
  if (!o) return {};
  return o->parent.IsValid() ? o->parent.TransformPoint(o->localPosition) : o->localPosition;
}
void ObjectRef::SetPosition(Vec3 p) const {
  SceneObject* o = Require();
  if (!o) return;
  o->localPosition = o->parent.IsValid() ? o->parent.InverseTransformPoint(p) : p;
}
Vec3 ObjectRef::LocalPosition() const {
  SceneObject* o = Require();
  return o ? o->localPosition : Vec3{};
}
void ObjectRef::SetLocalPosition(Vec3 p) const {
  if (SceneObject* o = Require()) o->localPosition = p;
}

Quat ObjectRef::Rotation() const {
  SceneObject* o = Require();
  if (!o) return {};
  return o->parent.IsValid() ? o->parent.Rotation() * o->localRotation() : o->localRotation();
}
Vec3 ObjectRef::EulerAngles() const {
  SceneObject* o = Require();
  if (!o) return {};
  // Without a parent the stored angles are the world angles; keep them as set.
  return o->parent.IsValid() ? Rotation().ToEuler() : o->localEuler();
}
void ObjectRef::SetEulerAngles(Vec3 e) const {
  SceneObject* o = Require();
  if (!o) return;
  // A root keeps the angles exactly as given; a trip through a quaternion may give back other
  // numbers for the same rotation.
  if (!o->parent.IsValid()) {
    o->SetLocalEuler(e);
    return;
  }
  // World rotation is parent times local, so local is the parent's inverse times the wanted world
  // rotation.
  o->SetLocalRotation(o->parent.Rotation().Inverse() * Quat::FromEuler(e));
}
Vec3 ObjectRef::LocalEulerAngles() const {
  SceneObject* o = Require();
  return o ? o->localEuler() : Vec3{};
}
void ObjectRef::SetLocalEulerAngles(Vec3 e) const {
  if (SceneObject* o = Require()) o->SetLocalEuler(e);
}
Vec3 ObjectRef::LocalScale() const {
  SceneObject* o = Require();
  return o ? o->localScale : Vec3{1, 1, 1};
}
void ObjectRef::SetLocalScale(Vec3 s) const {
  if (SceneObject* o = Require()) o->localScale = s;
}
Vec3 ObjectRef::LossyScale() const {
  SceneObject* o = Require();
  if (!o) return {1, 1, 1};
  // Multiplies axis by axis (parent 2, child 3: 6) and leaves rotation out, so the result is
  // approximate below a rotated parent with uneven scale.
  return o->parent.IsValid() ? Scale(o->parent.LossyScale(), o->localScale) : o->localScale;
}

// ---- hierarchy ----

ObjectRef ObjectRef::Parent() const {
  SceneObject* o = Require();
  return o ? o->parent : ObjectRef();
}

void ObjectRef::SetParent(ObjectRef parent, bool keepWorld) const {
  SceneObject* o = Require();
  if (!o) return;
  SceneObject* np = parent.Get();
  // A handle with name id 0 means "no parent" and detaches quietly. A named handle whose object is
  // gone is logged, and then detaches too.
  if (parent.nameId() != 0 && !np) parent.Require();
  // Refuse cycles: a parent may not sit below its child.
  for (ObjectRef p = parent; p.IsValid(); p = p.Get()->parent)
    if (p == *this) {
      LogWarn("SetParent: \"" + o->name + "\" cannot go below itself");
      return;
    }
  // Read before Reparent: these values come from the old parent chain, which is lost afterwards.
  Vec3 wp = Position(), we = EulerAngles(), ws = LossyScale();
  Quat wr = Rotation();
  World::Current()->Reparent(*o, np ? parent : ObjectRef());
  if (!keepWorld) return;
  if (np) {
    o->SetLocalRotation(parent.Rotation().Inverse() * wr);
    // A world scale of 6 below a parent of 2 is stored as 3.
    o->localScale = SafeDiv(ws, parent.LossyScale());
  } else {
    o->SetLocalEuler(we);
    o->localScale = ws;
  }
  SetPosition(wp);
}

int ObjectRef::ChildCount() const {
  SceneObject* o = Require();
  return o ? int(o->children.size()) : 0;
}

ObjectRef ObjectRef::Child(int i) const {
  SceneObject* o = Require();
  if (!o) return {};
  if (i < 0 || i >= int(o->children.size())) {
    LogWarn("child index " + std::to_string(i) + " out of range on \"" + o->name + "\"");
    return {};
  }
  return o->children[size_t(i)];
}

ObjectRef ObjectRef::FindChild(std::string_view path) const {
  SceneObject* o = Require();
  if (!o) return {};
  ObjectRef cur = *this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    ObjectRef next;
    for (ObjectRef c : cur.Get()->children)
      if (c.Get()->name == part) {
        next = c;
        break;
      }
    // The empty handle carries the name of the path part that was not found, so a later log line
    // says which one is missing.
    if (!next.IsValid()) return ObjectRef(0, 0, World::Current()->Intern(part));
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return cur;
}

void ObjectRef::DestroyChildren() const {
  // Destroy only queues here, so the child list does not change while it is walked.
  SceneObject* o = Require();
  if (!o) return;
  // Last to first, so each child leaves the end of the list.
  for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) it->Destroy();
}

void ObjectRef::DontDestroyOnLoad() const {
  SceneObject* o = Require();
  if (!o) return;
  while (o->parent.IsValid()) o = o->parent.Get();
  // Set on the root because UnloadScene reads this flag only there, and keeps or destroys the tree
  // as a whole.
  o->surviveLoads = true;
}

void ObjectRef::Destroy(float delay) const {
  if (World* w = World::Current()) w->Destroy(*this, delay);
}

// ---- components ----

Component* ObjectRef::FindComponent(bool (*match)(Component*)) const {
  // Get, not Require: asking for an absent component stays silent. The first match in the order of
  // adding wins, and components queued for removal are passed over.
  SceneObject* o = Get();
  if (!o) return nullptr;
  for (auto& c : o->components)
    if (!c->IsBeingDestroyed() && match(c.get())) return c.get();
  return nullptr;
}

void ObjectRef::ReportMissingComponent(TypeId type) const {
  World* w = World::Current();
  if (!w) return;
  // When the object itself is gone, that is what gets logged, not the component.
  if (!IsValid()) {
    Require();
    return;
  }
  const ClassInfo* info = ClassRegistry::Get().Find(type);
  w->ReportMissingComponent(*this, info ? info->name : "component");
}

std::unique_ptr<Component>& ObjectRef::StandInSlot(TypeId type) const {
  World* w = World::Current();
  assert(w && "ObjectRef::Get outside a host");
  if (!w) {
    // Only a release build gets here (the programmer error above): it must not crash.
    static std::unique_ptr<Component> outsideAHost;
    // Emptied on every call, since the last caller may have left another component type in it and
    // Get<T> casts what it finds.
    outsideAHost.reset();
    return outsideAHost;
  }
  return w->StandIn(*this, type);
}

Component* ObjectRef::AddComponentOfType(TypeId type) const {
  if (!Require()) return nullptr;
  const ClassInfo* info = ClassRegistry::Get().Find(type);
  assert(info && "component class not registered");
  Component& c = World::Current()->AddComponent(*this, info->create(), *info);
  AwakeIfActive(c);  // a script added at run time is created at once
  return &c;
}

void ObjectRef::RemoveComponentPtr(Component* c) const {
  // Takes effect at the end of the frame; until then the pointer stays valid, but lookups skip the
  // component.
  if (World* w = World::Current()) w->RemoveComponent(*c);
}

// ---- handlers ----

void ObjectRef::SendMessage(std::string_view handler) const {
  CallHandler(*this, handler);
}
void ObjectRef::SendMessage(std::string_view handler, int arg) const {
  CallHandler(*this, handler, arg);
}

}  // namespace dk
