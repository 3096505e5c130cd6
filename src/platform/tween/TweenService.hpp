// TweenService: the per-host pool of tweens behind Tween.hpp.
//  - `hot_` holds what every update touches (32 bytes a tween), in creation
//    order, so the update streams through it and actions run in that order.
//  - Slots hold the rest (actions, targets, vector values) in fixed-size
//    chunks that never move, so an action may start tweens while it runs.
//  - Dead slots return to a free list after the update: once the pool is
//    warm a start allocates nothing.
//  - `lanes_` mirrors the running float tweens, and the moves and scales of
//    objects, as arrays, so the update can compute them a block at a time in
//    vector registers.
// Internal to the tween module.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/ObjectRef.hpp"
#include "platform/tween/Paint.hpp"
#include "platform/tween/Tween.hpp"

namespace dk {

class SceneObject;
class World;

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

enum class State : uint8_t { Waiting, Running, Dead };

enum Flags : uint8_t {
  kHasTarget = 1,  // killed when the target goes away
  kRelative = 2,
  kYoyo = 4,
  kPaused = 8,
};

// Read, not written, by a normal update: time comes from the service clock.
struct Hot {
  double start;       // service clock when the delay ends (and the tween starts)
  float invDuration;  // 0: apply at once
  float endPos;       // loops (in durations) to the end; infinity when endless
  float from, to;     // the single-value kinds: floats, one-axis moves, fades
  uint32_t slot;
  Kind kind;
  uint8_t ease;  // an Ease
  State state;
  uint8_t flags;
};
static_assert(sizeof(Hot) == 32);

struct Slot {
  static constexpr uint32_t kFree = UINT32_MAX;
  uint32_t gen = 1;
  uint32_t pos = kFree;  // index in hot_, kFree when unused
  uint32_t next = 0;     // free-list link
  ObjectRef target;
  float from[4] = {}, to[4] = {};  // vectors, colours, a start rotation
  float duration = 0, delay = 0;
  int32_t loops = 1;  // -1: endless
  double pausedAt = 0;
  float power = 0, elasticity = 1;
  int32_t count = 0;  // jumps, or vibrato
  uint8_t axis = 0;
  RotateMode mode = RotateMode::Fast;
  PaintKind paint = PaintKind::None;
  std::function<void(Vec3)> setVector;
  std::function<void()> onStart, onComplete;
};

// What an armed lane writes to; a float lane uses its sink or setter.
enum class LaneWrite : uint8_t { Float, Move, LocalMove, MoveAxis, LocalMoveAxis, Scale };

// The running float tweens' hot data by position in hot_, copied when a tween
// is armed. A disarmed entry (start NaN) takes the full path.
struct Lanes {
  std::vector<double> start;  // when the current loop began (ends, if backwards)
  std::vector<float> inv;     // negative on a backward loop
  std::vector<float> from, delta;
  std::vector<uint8_t> ease;
  std::vector<float*> sink;
  // Object lanes: a vector lane's value is its eased fraction, and the
  // vector is vfrom + vdelta * that; an axis lane's value is the coordinate.
  std::vector<LaneWrite> write;
  std::vector<uint8_t> axis;
  std::vector<ObjectRef> target;
  std::vector<float> fx, fy, fz, dx, dy, dz;

  void Push();
  void Move(size_t to, size_t from);
  void Resize(size_t n);
};

class TweenService {
 public:
  TweenService();
  ~TweenService();
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  // The service of the current world, that is of the running host (nullptr
  // when that world has none, as without a host).
  static TweenService* Current();
  // Makes this the service of `world` (the host does this for its world).
  void Attach(World* world);

  // A fresh tween in the Waiting state; the caller fills it in.
  TweenHandle Create(Kind kind, ObjectRef target, float duration);
  // The slot of a live tween, or nullptr when the handle went stale.
  Slot* Find(uint32_t slot, uint32_t gen);
  // Call before changing a tween's settings: it takes the full path again.
  void Touch(const Slot& s);
  Slot& At(uint32_t i) { return chunks_[i >> kChunkShift][i & kChunkMask]; }
  Hot& HotOf(const Slot& s) { return hot_[s.pos]; }
  std::function<void(float)>& SetterOf(uint32_t i) {
    return setters_[i >> kChunkShift][i & kChunkMask];
  }
  // Where a float tween writes when it has no setter.
  float*& SinkOf(const Slot& s) { return lanes_.sink[s.pos]; }
  double now() const { return now_; }

  // Advances every tween by `dt` seconds of scaled time.
  void Update(float dt);
  void Kill(uint32_t slot, bool complete);
  int KillTarget(ObjectRef o, bool complete);
  int ActiveCount() const { return live_; }
  // Drops every tween at once, running nothing.
  void Clear();

 private:
  // Small chunks: a scene with a few tweens touches few pages at start-up.
  static constexpr uint32_t kChunkShift = 8, kChunkSize = 1u << kChunkShift,
                            kChunkMask = kChunkSize - 1;
  void Step(size_t i);
  void Arm(size_t i);
  void Disarm(size_t i);
  bool Compute(size_t begin, size_t end, float* out, uint8_t* fast) const;
  void Write(size_t i, SceneObject* o, float eased);
  bool WriteObject(size_t i, float value, Vec3 p);
  void Begin(size_t i);
  void Finish(size_t i);
  void MarkDead(size_t i);
  void Reclaim();

  std::vector<Hot> hot_;
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::vector<std::unique_ptr<std::function<void(float)>[]>> setters_;
  Lanes lanes_;
  uint32_t version_ = 0;     // changes when any tween is edited or dies
  size_t armed_ = 0;         // lanes not disarmed
  size_t armedObjects_ = 0;  // of those, object lanes
  World* world_ = nullptr;   // this update's, for object lanes
  double now_ = 0;           // seconds of scaled time this service has advanced
  uint32_t capacity_ = 0;
  uint32_t freeHead_ = Slot::kFree;
  int live_ = 0;
  size_t dead_ = 0;
  int updating_ = 0;
};

// Per-kind behaviour (TweenKinds.cpp). Apply may run script callbacks, so
// callers must not hold `Hot` references across it.
void CaptureStart(Hot& h, Slot& s);
void Apply(Kind kind, uint8_t flags, float from, float to, Slot& s, SceneObject* o, float eased);
// The fraction a finished tween ends on: 1, or 0 after an even number of yoyo loops.
float EndFraction(const Hot& h, const Slot& s);

}  // namespace tween
}  // namespace dk
