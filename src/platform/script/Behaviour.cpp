/*
 * Connects a script to the running host: services and the routine scheduler are looked up through
 * the current context on each call, so a script stores no pointer to them. Without a scheduler the
 * routine calls do nothing, and StartRoutine returns 0, the same value the scheduler gives for a
 * refused routine.
 */
#include "platform/script/Behaviour.hpp"

#include <cassert>

#include "platform/base/Context.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/routine/RoutineScheduler.hpp"

namespace dk {

namespace {
Context& Running() {
  Context* c = CurrentContext();
  assert(c && c->host && "a script call outside a host");
  return *c;
}
}  // namespace

Host& Behaviour::host() const {
  return *Running().host;
}
Input& Behaviour::input() const {
  return *Running().input;
}
Settings& Behaviour::settings() const {
  return *Running().settings;
}
World& Behaviour::world() const {
  Context& c = Running();
  assert(c.world && "a script runs without a world");
  return *c.world;
}

uint64_t Behaviour::StartRoutine(Routine&& r) {
  RoutineScheduler* s = RoutineScheduler::Current();
  return s ? s->Start(*this, std::move(r)) : 0;
}

void Behaviour::StopRoutine(uint64_t id) {
  if (auto* s = RoutineScheduler::Current()) s->Stop(id);
}

void Behaviour::StopAllRoutines() {
  if (auto* s = RoutineScheduler::Current()) s->StopAll(*this);
}

void AwakeIfActive(Component& c) {
  if (!c.isScript()) return;
  auto* b = static_cast<Behaviour*>(&c);
  if (b->awoken_ || !c.gameObject().ActiveInHierarchy()) return;
  // Set before the call, so that an Awake which leads back here does not run twice. An inactive
  // object returns above with the flag unset, so a later call can still wake it.
  b->awoken_ = true;
  b->Awake();
}

void StartRoutineOn(Component& owner, Routine&& r) {
  if (auto* s = RoutineScheduler::Current()) s->Start(owner, std::move(r));
}

}  // namespace dk
