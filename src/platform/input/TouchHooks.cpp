#include "platform/input/TouchHooks.hpp"

#include <memory>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

void Deliver(ObjectRef target, void (Behaviour::*hook)()) {
  SceneObject* o = target.Get();
  if (!o) return;
  // Copied first: a hook may add or remove scripts of this object.
  std::vector<Behaviour*> scripts;
  for (auto& c : o->components)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) scripts.push_back(b);
  for (Behaviour* b : scripts) {
    if (!target.IsValid() || !target.ActiveInHierarchy()) return;
    if (!b->enabled || b->IsBeingDestroyed() || !b->awoken()) continue;
    (b->*hook)();
  }
}

void PressButtons(ObjectRef target) {
  if (!target.ActiveInHierarchy()) return;
  if (auto* t = target.GetComponent<ToolkitButton>()) t->Press();
  if (!target.ActiveInHierarchy()) return;
  if (auto* u = target.GetComponent<UIButton>()) u->Press();
}

}  // namespace

void TouchDispatcher::Step(const Input& input) {
  const PointerState& p = input.pointer();
  if (p.down) {
    auto top = TopmostUnderPointer(p.position);
    pressed_ = top ? top->object : ObjectRef();
    if (!pressed_.IsValid()) return;
    ObjectRef target = pressed_;
    Deliver(target, &Behaviour::OnTouchDown);
    PressButtons(target);
    return;
  }
  if (!pressed_.IsValid()) return;
  if (p.held) {
    Deliver(pressed_, &Behaviour::OnTouchDrag);
  } else {
    ObjectRef target = pressed_;
    pressed_ = {};
    Deliver(target, &Behaviour::OnTouchUp);
  }
}

}  // namespace dk
