// RoutineScheduler: owns every routine in flight, resumes those whose wait is
// over, and ends the ones whose script went away or whose object is inactive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/routine/Routine.hpp"

namespace dk {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler* Current();

  // Runs the routine at once up to its first wait. Returns an id for Stop.
  uint64_t Start(Component& owner, Routine&& r);
  void Stop(uint64_t id);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait is over at scaled time `now`, frame `frame`.
  void Step(double now, int64_t frame);
  void SetClock(double now, int64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  double now() const { return now_; }
  int64_t frame() const { return frame_; }
  size_t Count() const;
  void Clear();

 private:
  friend struct Routine::promise_type;
  struct Entry {
    Routine::Handle h;
    const Component* owner;
    uint64_t id;
    bool dead = false;
    bool running = false;
  };
  void Run(size_t i);
  void Sweep();
  Entry* FindByHandle(Routine::Handle h);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  int64_t frame_ = 0;
  int depth_ = 0;
};

}  // namespace dk
