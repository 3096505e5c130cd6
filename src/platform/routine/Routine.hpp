// Resumable routines as C++20 coroutines. A step that must wait yields
// `co_await Wait(seconds)` (scaled time) or `co_await NextFrame()`; a routine
// may also `co_await` another routine and continue when it ends. The host
// resumes them once per frame; they end with their object or script.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace dk {

struct Wait {
  constexpr explicit Wait(float s) : seconds(s) {}
  float seconds;
};
struct NextFrame {};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    double resumeAt = 0;   // scaled time
    int64_t minFrame = 0;  // never resumes in the frame that suspended it
    bool waitingChild = false;
    Handle parent;  // set on a child started by co_await
    bool done = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      promise_type& p;
      float seconds;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
      promise_type& p;
      Handle child;
      bool await_ready() const noexcept { return false; }
      bool await_suspend(Handle self);
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(Wait w) { return {*this, w.seconds}; }
    WaitAwaiter await_transform(NextFrame) { return {*this, 0.0f}; }
    ChildAwaiter await_transform(Routine&& child) { return {*this, child.Release()}; }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace dk
