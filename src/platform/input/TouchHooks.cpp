/*
 * Turns the pointer's per-frame edges into hooks on one object, chosen at the press and kept until
 * the release. CancelLost runs before each drag or release is delivered, so scripts that dropped
 * out are told first and then skipped. Any hook may change the world, so object and script state
 * is checked again between calls.
 */
#include "platform/input/TouchHooks.hpp"

#include <algorithm>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

bool Hears(const Behaviour& b) {
  return b.enabled && !b.IsBeingDestroyed() && b.awoken();
}

// Compares addresses without reading through b, so it can be asked about a script that is gone.
bool OnObject(const SceneObject& o, const Behaviour* b) {
  return std::find(o.scripts().begin(), o.scripts().end(), b) != o.scripts().end();
}

// Calls `hook` on the object's scripts that hear touches, skipping `except`;
// returns those it reached.
std::vector<Behaviour*> Deliver(ObjectRef target, void (Behaviour::*hook)(),
                                const std::vector<Behaviour*>& except = {}) {
  std::vector<Behaviour*> reached;
  SceneObject* o = target.Get();
  if (!o) return reached;
  // Copied first: a hook may add or remove scripts of this object.
  std::vector<Behaviour*> scripts = o->scripts();
  for (Behaviour* b : scripts) {
    // An earlier hook may have destroyed or deactivated the object; the remaining scripts then
    // hear nothing.
    if (!target.IsValid() || !target.ActiveInHierarchy()) break;
    if (!Hears(*b) || std::find(except.begin(), except.end(), b) != except.end()) continue;
    if (!OnObject(*target.Get(), b)) continue;  // removed by an earlier hook
    (b->*hook)();
    reached.push_back(b);
  }
  return reached;
}

void PressButtons(ObjectRef target) {
  if (!target.ActiveInHierarchy()) return;
  if (auto* t = target.GetComponent<ToolkitButton>()) t->Press();
  // The first button's handler may have deactivated the object.
  if (!target.ActiveInHierarchy()) return;
  if (auto* u = target.GetComponent<UIButton>()) u->Press();
}

}  // namespace

void TouchDispatcher::CancelLost() {
  SceneObject* o = pressed_.Get();
  bool active = o && pressed_.ActiveInHierarchy();
  for (size_t i = 0; i < heard_.size();) {
    Behaviour* b = heard_[i];
    // Gone with its object or removed at an earlier end of frame: nothing to tell.
    if (!o || !OnObject(*o, b)) {
      // The next entry slides into slot i, so i stays.
      heard_.erase(heard_.begin() + long(i));
      continue;
    }
    if (active && Hears(*b)) {
      ++i;
      continue;
    }
    // Moved between the lists before the hook runs, so the cancel is not sent twice.
    heard_.erase(heard_.begin() + long(i));
    cancelled_.push_back(b);
    b->OnTouchCancel();
  }
}

void TouchDispatcher::Step(const Input& input) {
  const PointerState& p = input.pointer();
  if (p.down) {
    auto top = TopmostUnderPointer(p.position);
    pressed_ = top ? top->object : ObjectRef();
    heard_.clear();
    cancelled_.clear();
    if (!pressed_.IsValid()) return;
    ObjectRef target = pressed_;
    heard_ = Deliver(target, &Behaviour::OnTouchDown);
    PressButtons(target);
    return;
  }
  // The press hit nothing, or its object is gone since: no drag, release or cancel is sent.
  if (!pressed_.IsValid()) {
    heard_.clear();
    cancelled_.clear();
    return;
  }
  CancelLost();
  if (p.held) {
    // Only cancelled scripts are skipped, so one enabled after the press still gets drags.
    Deliver(pressed_, &Behaviour::OnTouchDrag, cancelled_);
  } else {
    ObjectRef target = pressed_;
    // Cleared before delivery, so pressed() is already empty inside OnTouchUp.
    pressed_ = {};
    std::vector<Behaviour*> skip = std::move(cancelled_);
    heard_.clear();
    cancelled_.clear();
    Deliver(target, &Behaviour::OnTouchUp, skip);
  }
}

}  // namespace dk
