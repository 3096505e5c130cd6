// TweenService: the per-host pool of tweens behind Tween.hpp. Slots live in
// fixed-size chunks (stable addresses, so actions may start tweens while one
// runs) and are reused through a free list, so a start allocates nothing
// once the pool is warm. Internal to the tween module.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/ObjectRef.hpp"
#include "platform/tween/Tween.hpp"

namespace dk {

class Host;

namespace tween {

enum class Kind : uint8_t {
  Move,
  MoveAxis,
  LocalMove,
  LocalMoveAxis,
  Jump,
  LocalJump,
  Rotate,
  LocalRotate,
  Scale,
  PunchScale,
  PunchRotation,
  PunchPosition,
  Fade,
  Color,
  Float,
  Vector,
  Delay,
};

enum class State : uint8_t { Free, Waiting, Running, Dead };

enum Flags : uint8_t {
  kHasTarget = 1,  // killed when the target goes away
  kRelative = 2,
  kYoyo = 4,
  kEaseSet = 8,
};

// Which colour component a fade or colour tween writes.
enum class Paint : uint8_t { None, Sprite, Toolkit, Image, Text };

struct Slot {
  // Touched every update.
  double clock = 0;  // seconds since creation, delay included
  float duration = 0, delay = 0;
  int32_t loops = 1;  // -1: endless
  uint32_t gen = 1;
  Kind kind = Kind::Delay;
  Ease ease = kDefaultEase;
  State state = State::Free;
  uint8_t flags = 0;
  ObjectRef target;
  float from[4] = {}, to[4] = {};
  std::function<void(float)> setFloat;
  // Touched at start and end, or by the rarer kinds.
  std::function<void(Vec3)> setVector;
  std::function<void()> onStart, onComplete;
  float power = 0, elasticity = 1;
  int32_t count = 0;  // jumps, or vibrato
  uint8_t axis = 0;
  RotateMode mode = RotateMode::Fast;
  Paint paint = Paint::None;
  uint32_t next = 0;  // free-list link
};

class TweenService {
 public:
  TweenService();
  ~TweenService();
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  // The running host's service (nullptr without a host).
  static TweenService* Current();
  // Makes this the service of `host` (the host module does this).
  void Attach(Host* host);

  // A fresh slot in the Waiting state; the caller fills it in.
  TweenHandle Create(Kind kind, ObjectRef target, float duration);
  // The live slot for a handle, or nullptr when it went stale.
  Slot* Find(uint32_t slot, uint32_t gen);
  Slot& At(uint32_t i) { return chunks_[i >> kChunkShift][i & kChunkMask]; }

  // Advances every tween by `dt` seconds of scaled time.
  void Update(float dt);
  void Kill(uint32_t index, bool complete);
  int KillTarget(ObjectRef o, bool complete);
  int ActiveCount() const { return live_; }
  // Drops every tween at once, running nothing.
  void Clear();

 private:
  static constexpr uint32_t kChunkShift = 12, kChunkSize = 1u << kChunkShift,
                            kChunkMask = kChunkSize - 1;
  void Step(uint32_t index, float dt);
  void Begin(uint32_t index);
  void Finish(uint32_t index);
  void Reclaim();

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  uint32_t capacity_ = 0;
  uint32_t freeHead_ = UINT32_MAX;
  std::vector<uint32_t> active_;    // in creation order
  std::vector<uint32_t> incoming_;  // created during an update
  std::vector<uint32_t> dead_;      // to reclaim after the update
  int live_ = 0;
  int updating_ = 0;
  Host* host_ = nullptr;
};

// Per-kind behaviour (TweenKinds.cpp).
void CaptureStart(Slot& s);
void Apply(Slot& s, float eased);
// The value a finished tween ends on: 1, or 0 for an even number of yoyo loops.
float EndFraction(const Slot& s);

}  // namespace tween
}  // namespace dk
