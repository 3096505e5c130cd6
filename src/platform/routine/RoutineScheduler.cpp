/*
 * Drives coroutines from a list of entries that tie a handle to its owner and id. Start takes over
 * the handle and resumes it at once through Run; the awaiters leave their wait in the promise,
 * where Step reads it on later frames. Ending takes two stages: an entry is marked dead first, and
 * Sweep destroys its frame once depth_ is back to 0, so a routine can stop itself while it runs.
 */
#include "platform/routine/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/base/Context.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace dk {

// Rethrows to learn the type, then keeps the error here. A failed routine counts as done, so a
// parent awaiting it goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    LogError("routine ended by an unknown error");
  }
  done = true;
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle) noexcept {
  RoutineScheduler* s = RoutineScheduler::Current();
  p.resumeAt = (s ? s->now() : 0) + double(seconds);
  // Even a wait of 0 seconds ends on a later frame: set in frame 10, it gives minFrame 11.
  p.minFrame = (s ? s->frame() : 0) + 1;
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle self) {
  RoutineScheduler* s = RoutineScheduler::Current();
  if (!s || !child) return false;
  auto* entry = s->FindByHandle(self);
  if (!entry) {
    child.destroy();
    return false;
  }
  child.promise().parent = self;
  p.waitingChild = true;
  // The child shares its parent's owner, so it ends with it.
  Routine r = Routine(child);
  s->Start(*const_cast<Component*>(entry->owner), std::move(r));
  // If the child finished within Start, Run has cleared waitingChild, and returning false lets the
  // parent carry on without suspending.
  return p.waitingChild;
}

RoutineScheduler::RoutineScheduler() {}
RoutineScheduler::~RoutineScheduler() {
  Clear();
}
RoutineScheduler* RoutineScheduler::Current() {
  Context* c = CurrentContext();
  return c ? c->routines : nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::FindByHandle(Routine::Handle h) {
  for (auto& e : entries_)
    if (e.h == h) return &e;
  return nullptr;
}

uint64_t RoutineScheduler::Start(Component& owner, Routine&& r) {
  Routine::Handle h = r.Release();
  if (!h) return 0;
  SceneObject* o = owner.gameObject().Get();
  if (!o || !o->ActiveInHierarchy() || owner.IsBeingDestroyed()) {
    LogWarn("routine not started: \"" + owner.gameObject().Name() + "\" is inactive or gone");
    h.destroy();
    return 0;
  }
  uint64_t id = nextId_++;
  entries_.push_back({h, &owner, id});
  Run(entries_.size() - 1);
  return id;
}

void RoutineScheduler::Run(size_t i) {
  Routine::Handle h = entries_[i].h;
  uint64_t id = entries_[i].id;
  entries_[i].running = true;
  ++depth_;
  h.resume();
  --depth_;
  // Resuming may have started routines and grown the vector: find it again.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.id == id; });
  it->running = false;
  if (!h.promise().done) return;
  it->dead = true;
  Routine::Handle parent = h.promise().parent;
  if (parent && !parent.promise().done) {
    parent.promise().waitingChild = false;
    auto pit = std::find_if(entries_.begin(), entries_.end(),
                            [&](auto& e) { return e.h == parent && !e.dead; });
    // A parent still running is inside its own await_suspend, which reads the cleared flag;
    // resuming it here as well would resume it twice.
    if (pit != entries_.end() && !pit->running) Run(size_t(pit - entries_.begin()));
  }
}

void RoutineScheduler::Stop(uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) e.dead = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner == &owner) e.dead = true;
  Sweep();
}

void RoutineScheduler::Step(double now, int64_t frame) {
  SetClock(now, frame);
  // Routines started during this pass already ran in Start, so they are not visited again.
  size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    SceneObject* o = e.owner->gameObject().Get();
    if (!o || !o->ActiveInHierarchy()) {
      e.dead = true;  // routines end with their object
      continue;
    }
    auto& p = e.h.promise();
    // The 1e-6 absorbs rounding in the clock: with resumeAt 1.5, a time of 1.4999995 is enough.
    if (p.waitingChild || frame < p.minFrame || now + 1e-6 < p.resumeAt) continue;
    Run(i);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;  // a routine is on the stack; sweep after it returns
  // A child awaited by a dying routine dies with it.
  for (bool changed = true; changed;) {
    // Passes repeat because a child may stand before its parent: in the order C, B, A, where A
    // awaits B and B awaits C, a dead A takes B in the first pass and C in the second.
    changed = false;
    for (auto& e : entries_)
      if (!e.dead && e.h.promise().parent)
        for (auto& p : entries_)
          if (p.dead && p.h == e.h.promise().parent) {
            e.dead = changed = true;
            break;
          }
  }
  // Leaves the dead handles intact in the tail; remove_if would leave unspecified values there.
  auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const Entry& e) { return !e.dead; });
  for (auto it = dead; it != entries_.end(); ++it) it->h.destroy();
  entries_.erase(dead, entries_.end());
}

size_t RoutineScheduler::Count() const {
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.dead; }));
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e.dead = true;
  int d = depth_;
  depth_ = 0;
  Sweep();
  depth_ = d;
}

}  // namespace dk
