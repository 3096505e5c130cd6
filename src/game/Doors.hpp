// Doors: the narrow faces one kitchen step shows another. A step that needs a
// little of another folder's script (switch a check on, tell a scene a piece
// is done, read a pass's looks) asks for the door here; the owner's script
// implements it. The folders never include each other's insides.
#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

// The first live script in the scene that opens door `I`; nullptr when none.
template <class I>
I* FindDoor() {
  if (World* w = World::Current())
    for (Behaviour* b : w->Behaviours())
      if (b && !b->IsBeingDestroyed())
        if (I* door = dynamic_cast<I*>(b)) return door;
  return nullptr;
}

// The script on `o` that opens door `I`; nullptr when none. DoorOn reports a
// miss as a missing component of the owner's class `owner` (once per scene,
// like any missing component).
template <class I>
I* DoorIn(dk::ObjectRef o) {
  return dynamic_cast<I*>(
      o.FindComponent([](Component* c) { return dynamic_cast<I*>(c) != nullptr; }));
}
template <class I>
I* DoorOn(dk::ObjectRef o, std::string_view owner) {
  if (I* found = DoorIn<I>(o)) return found;
  const ClassInfo* info = ClassRegistry::Get().Find(owner);
  assert(info && "no class of that name opens the door");
  if (info) o.ReportMissingComponent(info->type);
  return nullptr;
}

// The drag scripts live in ingredients/: another step gives an object one, or
// takes it away, by the drag's class name. A name no class has is a
// programmer error.
inline TypeId DragClass(std::string_view name) {
  const ClassInfo* info = ClassRegistry::Get().Find(name);
  assert(info && "no drag class of that name");
  return info ? info->type : 0;
}
inline void AddDrag(dk::ObjectRef o, std::string_view dragClass) {
  if (TypeId type = DragClass(dragClass)) o.AddComponentOfType(type);
}
inline void RemoveDrag(dk::ObjectRef o, std::string_view dragClass) {
  TypeId type = DragClass(dragClass);
  if (SceneObject* so = o.Get())
    for (const auto& c : so->components)
      if (c && c->typeId() == type && !c->IsBeingDestroyed()) return o.RemoveComponentPtr(c.get());
}

// A check that waits switched off until the cutting starts (eating's cut
// counters, switched on by the knife's drag).
class CuttingCheck {
 public:
  virtual ~CuttingCheck() = default;
  virtual void StartChecking() = 0;
};

// The bite area of a painted shape (eating), switched on when painting ends.
class BiteArea {
 public:
  virtual ~BiteArea() = default;
  virtual void StartBiting() = 0;
};

// The decorating scene that waits for each piece the piping bag fills.
class PieceFilling {
 public:
  virtual ~PieceFilling() = default;
  virtual void PieceFilled() = 0;
};

// The topping family's script of a decorating scene: its candy template.
class ToppingSource {
 public:
  virtual ~ToppingSource() = default;
  virtual dk::ObjectRef CandyTemplate() const = 0;
};

// The candy the masking scene stamps: the template of the scene's topping
// script, else the scene's own "TemplateMain"; empty when neither.
inline dk::ObjectRef CandyTemplate() {
  if (ToppingSource* toppings = FindDoor<ToppingSource>()) return toppings->CandyTemplate();
  // A decorating scene without the topping family keeps its own template.
  return dk::ObjectRef::Find("TemplateMain");
}

// The creaming step the knife scrapes for (cream's FCreaming): once the
// scraping is done the bag, the bowl and the last pass come back.
class ScrapedCream {
 public:
  virtual ~ScrapedCream() = default;
  virtual void ScrapingDone() = 0;
};

// A drag that may be in progress when another step ends it (cream's bag and
// pen drag, which the painting passes also hold off and tint).
class HeldDrag {
 public:
  virtual ~HeldDrag() = default;
  virtual void Release() = 0;
  // Switched off, a finger still down lets go once; switched on, it drags again.
  virtual void SetDragging(bool on) = 0;
  // The colour of the line the drag draws.
  virtual void TintLine(const dk::Color& tint) = 0;
  // The colour of the lines it pipes from now on.
  virtual void SetCream(const dk::Color& cream) = 0;
};

// The piping bag's completion check (cream's CompleteCheck), which the
// painting and the plain cake's passes point at their next group. Found by
// its class name, not by this face: the second bag's check (CompleteCheck1,
// a subclass) must not answer for it.
class PassCheck {
 public:
  virtual ~PassCheck() = default;
  // Arms `group`'s boxes; once they are passed `handler` runs on the step script.
  virtual void Point(std::string handler, dk::ObjectRef group) = 0;
  virtual const std::string& NextHandler() const = 0;
  virtual dk::ObjectRef Group() const = 0;
};
inline PassCheck* FindPassCheck() {
  if (World* w = World::Current())
    if (const ClassInfo* info = ClassRegistry::Get().Find("CompleteCheck"))
      for (Component* c : w->ComponentsOf(info->type))
        if (c && !c->IsBeingDestroyed()) return dynamic_cast<PassCheck*>(c);
  return nullptr;
}

// The oven of the baking scene the filled glass goes into.
class Oven {
 public:
  virtual ~Oven() = default;
  virtual void Close() = 0;
  // Shows the glass's look `i` (0 open, 1 closed).
  virtual void ShowGlass(size_t i) const = 0;
};

// The cake the cream bowls pour into (the creaming step that counts its layers).
class CakeLayers {
 public:
  enum Layer : int { kFilling, kFrosting, kCount };
  virtual ~CakeLayers() = default;
  // The emptied look of the bowl that poured `layer` of the top ("bowl" 0, "bowl1" 1).
  virtual const std::string& EmptiedBowlLook(int bowl) const = 0;
  virtual void LayerPoured(Layer layer) = 0;
  virtual bool TopOn() const = 0;
};

// The cherry goes on the top layer: the frosting shows it once the top is on.
inline void ShowCherry(float delay) {
  dk::Tween::Scale(dk::ObjectRef::Find("Cake1").Child(2), {1, 1, 1}, 0).SetDelay(delay);
}

// The painting pass the piping step fills in (decorating's masking).
class PaintingPass {
 public:
  virtual ~PaintingPass() = default;
  virtual const std::vector<std::string>& CreamLooks() const = 0;
  virtual dk::ObjectRef PipingBag() const = 0;
  // Every blob is piped: the pattern pass is armed.
  virtual void PipingDone() = 0;
};

}  // namespace dk::game
