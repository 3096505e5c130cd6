#include "platform/tween/TweenService.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/EaseCurves.hpp"

namespace dk::tween {

namespace {

// Same tolerance as routine waits, so a tween and a Wait of equal length end
// in the same frame.
constexpr double kEps = 1e-6;
// A disarmed lane's start: its position is NaN, which is never fast.
constexpr double kDisarmed = std::numeric_limits<double>::quiet_NaN();
constexpr size_t kBlock = 256;

// One ease's values for a run of lanes, fused into one vector loop: the
// time, whether the tween is away from its loop's ends, the value.
struct Run {
  double now;
  const double* start;
  const float *inv, *from, *delta;
  float* out;
  uint8_t* fast;
};
// Built twice, picked at load time: the AVX2 copy runs the double-precision
// time math four lanes wide on machines that have it. (Clang cannot clone
// templates yet; its build has the one default copy.)
#if defined(__clang__)
#define DK_EASE_CLONES
#else
#define DK_EASE_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
template <Ease E>
DK_EASE_CLONES uint8_t EaseRun(const Run& r, size_t n) {
  const double now = r.now;
  const double* __restrict start = r.start;
  const float* __restrict inv = r.inv;
  const float* __restrict from = r.from;
  const float* __restrict delta = r.delta;
  float* __restrict out = r.out;
  uint8_t* __restrict fast = r.fast;
  uint8_t all = 1;
  for (size_t k = 0; k < n; ++k) {
    // A backward loop counts down from its end: t runs 1 → 0.
    const float t = float((now - start[k]) * double(inv[k]));
    const float middle = inv[k] < 0 ? 0.51f : 0.49f;
    fast[k] = std::fabs(t - middle) < 0.5f;
    all &= fast[k];
    out[k] = from[k] + delta[k] * EvaluateEase(E, t);
  }
  return all;
}
using RunFn = uint8_t (*)(const Run&, size_t);
constexpr size_t kEaseCount = size_t(Ease::InOutFlash) + 1;
template <size_t... I>
constexpr std::array<RunFn, kEaseCount> RunTable(std::index_sequence<I...>) {
  return {&EaseRun<Ease(I)>...};
}
constexpr auto kEaseRuns = RunTable(std::make_index_sequence<kEaseCount>{});

// The kinds whose running tweens can join the arrays.
bool Armable(Kind k) {
  switch (k) {
    case Kind::Float:
    case Kind::Move:
    case Kind::LocalMove:
    case Kind::MoveAxis:
    case Kind::LocalMoveAxis:
    case Kind::Scale:
      return true;
    default:
      return false;
  }
}

float& AxisOf(Vec3& v, uint8_t axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Each host's world is current exactly while that host runs, so the world
// tells which host's service a script means.
struct Binding {
  World* world;
  TweenService* service;
};
std::vector<Binding>& Bindings() {
  static std::vector<Binding> bindings;
  return bindings;
}
Binding g_cache{nullptr, nullptr};

}  // namespace

void Lanes::Push() {
  start.push_back(kDisarmed);
  inv.push_back(0);
  from.push_back(0);
  delta.push_back(0);
  ease.push_back(0);
  sink.push_back(nullptr);
  write.push_back(LaneWrite::Float);
  axis.push_back(0);
  target.emplace_back();
  for (auto* v : {&fx, &fy, &fz, &dx, &dy, &dz}) v->push_back(0);
}

void Lanes::Move(size_t to, size_t from_) {
  start[to] = start[from_];
  inv[to] = inv[from_];
  from[to] = from[from_];
  delta[to] = delta[from_];
  ease[to] = ease[from_];
  sink[to] = sink[from_];
  write[to] = write[from_];
  axis[to] = axis[from_];
  target[to] = target[from_];
  for (auto* v : {&fx, &fy, &fz, &dx, &dy, &dz}) (*v)[to] = (*v)[from_];
}

void Lanes::Resize(size_t n) {
  start.resize(n);
  inv.resize(n);
  from.resize(n);
  delta.resize(n);
  ease.resize(n);
  sink.resize(n);
  write.resize(n);
  axis.resize(n);
  target.resize(n);
  for (auto* v : {&fx, &fy, &fz, &dx, &dy, &dz}) v->resize(n);
}

TweenService::TweenService() = default;

TweenService::~TweenService() {
  auto& b = Bindings();
  b.erase(std::remove_if(b.begin(), b.end(), [this](auto& e) { return e.service == this; }),
          b.end());
  if (g_cache.service == this) g_cache = {nullptr, nullptr};
}

void TweenService::Attach(World* world) {
  Bindings().push_back({world, this});
  g_cache = {world, this};
}

TweenService* TweenService::Current() {
  World* w = World::Current();
  if (!w) return nullptr;
  if (w == g_cache.world) return g_cache.service;
  for (auto& b : Bindings())
    if (b.world == w) {
      g_cache = b;
      return b.service;
    }
  return nullptr;
}

TweenHandle TweenService::Create(Kind kind, ObjectRef target, float duration) {
  uint32_t index;
  if (freeHead_ != Slot::kFree) {
    index = freeHead_;
    freeHead_ = At(index).next;
  } else {
    if ((capacity_ >> kChunkShift) == chunks_.size()) {
      chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
      setters_.push_back(std::make_unique<std::function<void(float)>[]>(kChunkSize));
    }
    index = capacity_++;
  }
  Slot& s = At(index);
  s.pos = uint32_t(hot_.size());
  s.target = target;
  s.duration = duration > 0 ? duration : 0;
  s.delay = 0;
  s.loops = 1;
  s.power = 0;
  s.elasticity = 1;
  s.count = 0;
  s.axis = 0;
  s.mode = RotateMode::Fast;
  s.paint = PaintKind::None;
  const uint8_t flags = target.generation() != 0 ? kHasTarget : 0;
  // Appended after the update's snapshot, so one made by an action waits a frame.
  const bool instant = s.duration <= 0;
  hot_.push_back(Hot{now_, instant ? 0 : 1 / s.duration, instant ? 0.0f : 1.0f, 0, 0, index, kind,
                     uint8_t(kDefaultEase), State::Waiting, flags});
  lanes_.Push();
  ++live_;
  return TweenHandle(index, s.gen);
}

Slot* TweenService::Find(uint32_t slot, uint32_t gen) {
  if (slot >= capacity_) return nullptr;
  Slot& s = At(slot);
  if (s.gen != gen || s.pos == Slot::kFree || hot_[s.pos].state == State::Dead) return nullptr;
  return &s;
}

void TweenService::Touch(const Slot& s) {
  Disarm(s.pos);
}

void TweenService::Update(float dt) {
  ++updating_;
  now_ += dt;
  const size_t n = hot_.size();
  alignas(32) float out[kBlock];
  alignas(32) uint8_t fast[kBlock];
  alignas(32) float px[kBlock], py[kBlock], pz[kBlock];
  for (size_t b = 0; b < n; b += kBlock) {
    const size_t m = std::min(n, b + kBlock) - b;
    // Without armed lanes there is nothing to compute.
    const bool allFast = armed_ ? Compute(b, b + m, out, fast) : (std::fill_n(fast, m, 0), false);
    world_ = World::Current();
    if (armedObjects_) {
      const float *fx = lanes_.fx.data() + b, *fy = lanes_.fy.data() + b,
                  *fz = lanes_.fz.data() + b;
      const float *dx = lanes_.dx.data() + b, *dy = lanes_.dy.data() + b,
                  *dz = lanes_.dz.data() + b;
      for (size_t k = 0; k < m; ++k) {
        px[k] = fx[k] + dx[k] * out[k];
        py[k] = fy[k] + dy[k] * out[k];
        pz[k] = fz[k] + dz[k] * out[k];
      }
    }
    const uint32_t seen = version_;
    size_t k = 0;
    if (allFast) {
      float* const* sinks = lanes_.sink.data() + b;
      while (k < m && sinks[k]) {
        *sinks[k] = out[k];
        ++k;
      }
    }
    for (; k < m; ++k) {
      // The common runs: armed tweens with a sink or a live target, nothing called.
      float* const* sinks = lanes_.sink.data() + b;
      const LaneWrite* writes = lanes_.write.data() + b;
      const ObjectRef* targets = lanes_.target.data() + b;
      while (k < m && fast[k]) {
        if (sinks[k]) {
          *sinks[k] = out[k];
        } else if (writes[k] == LaneWrite::Float) {
          break;
        } else {
          // The targets are scattered on the heap: asking ahead overlaps the misses.
          if (k + 16 < m && world_)
            if (const SceneObject* ahead = world_->Resolve(targets[k + 16]))
              __builtin_prefetch(&ahead->localPosition, 1);
          // Inline for the usual case, a move of a root object.
          SceneObject* o =
              world_ && (writes[k] == LaneWrite::Move || writes[k] == LaneWrite::LocalMove)
                  ? world_->Resolve(targets[k])
                  : nullptr;
          if (o && (writes[k] == LaneWrite::LocalMove || o->parent.generation() == 0))
            o->localPosition = {px[k], py[k], pz[k]};
          else if (!WriteObject(b + k, out[k], {px[k], py[k], pz[k]}))
            break;
        }
        ++k;
      }
      if (k == m) break;
      const size_t i = b + k;
      if (fast[k] && writes[k] == LaneWrite::Float) {
        if (auto& set = SetterOf(hot_[i].slot)) set(out[k]);
      } else {
        Step(i);  // also what kills one whose target went away
      }
      world_ = World::Current();
      // An action edited or killed tweens: the rest of the block is
      // computed again, one at a time.
      if (version_ != seen) {
        for (++k; k < m; ++k) {
          const size_t j = b + k;
          Compute(j, j + 1, out + k, fast + k);
          const float e = out[k];
          if (!fast[k])
            Step(j);
          else if (float* sink = lanes_.sink[j])
            *sink = out[k];
          else if (lanes_.write[j] != LaneWrite::Float) {
            const Vec3 p{lanes_.fx[j] + lanes_.dx[j] * e, lanes_.fy[j] + lanes_.dy[j] * e,
                         lanes_.fz[j] + lanes_.dz[j] * e};
            if (!WriteObject(j, e, p)) Step(j);
          } else if (auto& set = SetterOf(hot_[j].slot))
            set(out[k]);
          world_ = World::Current();
        }
      }
    }
  }
  --updating_;
  Reclaim();
}

// An armed object lane's write: `p` for vectors, `value` for one axis.
// False, with nothing written, when the target is gone.
bool TweenService::WriteObject(size_t i, float value, Vec3 p) {
  const ObjectRef ref = lanes_.target[i];
  SceneObject* o = world_ ? world_->Resolve(ref) : nullptr;
  if (!o) return false;
  // A root's world position is its local one.
  const bool root = o->parent.generation() == 0;
  switch (lanes_.write[i]) {
    case LaneWrite::Move:
      if (root)
        o->localPosition = p;
      else
        ref.SetPosition(p);
      break;
    case LaneWrite::LocalMove:
      o->localPosition = p;
      break;
    case LaneWrite::MoveAxis:
      if (root) {
        AxisOf(o->localPosition, lanes_.axis[i]) = value;
      } else {
        Vec3 w = ref.Position();  // the other axes stay live
        AxisOf(w, lanes_.axis[i]) = value;
        ref.SetPosition(w);
      }
      break;
    case LaneWrite::LocalMoveAxis:
      AxisOf(o->localPosition, lanes_.axis[i]) = value;
      break;
    case LaneWrite::Scale:
      o->localScale = p;
      break;
    case LaneWrite::Float:
      return false;
  }
  return true;
}

// The armed tweens' values for [begin, end), a run of one ease at a time;
// `fast` says which are away from their loop's ends; true when all are.
bool TweenService::Compute(size_t begin, size_t end, float* out, uint8_t* fast) const {
  const size_t n = end - begin;
  if (n == 0) return true;
  const uint8_t* ease = lanes_.ease.data() + begin;
  const Run r{now_,
              lanes_.start.data() + begin,
              lanes_.inv.data() + begin,
              lanes_.from.data() + begin,
              lanes_.delta.data() + begin,
              out,
              fast};
  // Usually one ease for the whole block.
  uint8_t diff = 0;
  for (size_t k = 0; k < n; ++k) diff |= uint8_t(ease[k] ^ ease[0]);
  if (diff == 0) return kEaseRuns[ease[0]](r, n);
  for (size_t k = 0; k < n;) {
    size_t j = k + 1;
    while (j < n && ease[j] == ease[k]) ++j;
    const Run part{r.now, r.start + k, r.inv + k, r.from + k, r.delta + k, out + k, fast + k};
    kEaseRuns[ease[k]](part, j - k);
    k = j;
  }
  return false;
}

// A running float tween with nothing to check each frame, or a move or scale
// of an object, joins the arrays for the rest of its current loop; the ends
// of loops take the full path.
void TweenService::Arm(size_t i) {
  const Hot& h = hot_[i];
  LaneWrite w = LaneWrite::Float;
  bool ok = h.state == State::Running && !(h.flags & kPaused) && h.invDuration != 0;
  if (ok) {
    switch (h.kind) {
      case Kind::Float:
        ok = !(h.flags & kHasTarget);
        break;
      case Kind::Move:
        w = LaneWrite::Move;
        break;
      case Kind::LocalMove:
        w = LaneWrite::LocalMove;
        break;
      case Kind::MoveAxis:
        w = LaneWrite::MoveAxis;
        break;
      case Kind::LocalMoveAxis:
        w = LaneWrite::LocalMoveAxis;
        break;
      case Kind::Scale:
        w = LaneWrite::Scale;
        break;
      default:
        ok = false;
    }
    if (w != LaneWrite::Float) ok = ok && (h.flags & kHasTarget);
  }
  if (!ok) {
    if (!std::isnan(lanes_.start[i])) Disarm(i);
    return;
  }
  const double pos = (now_ - h.start) * h.invDuration;
  const int64_t loop = pos > 0 ? int64_t(pos) : 0;
  const bool back = (h.flags & kYoyo) && (loop & 1);
  if (std::isnan(lanes_.start[i]))
    ++armed_;
  else if (lanes_.write[i] != LaneWrite::Float)
    --armedObjects_;
  lanes_.start[i] = h.start + double(loop + (back ? 1 : 0)) / h.invDuration;
  lanes_.inv[i] = back ? -h.invDuration : h.invDuration;
  lanes_.ease[i] = h.ease;
  lanes_.write[i] = w;
  const bool vector = w == LaneWrite::Move || w == LaneWrite::LocalMove || w == LaneWrite::Scale;
  // A vector lane computes its eased fraction, then the vector from that.
  lanes_.from[i] = vector ? 0 : h.from;
  lanes_.delta[i] = vector ? 1 : h.to - h.from;
  if (w == LaneWrite::Float) return;
  ++armedObjects_;
  const Slot& s = At(h.slot);
  lanes_.target[i] = s.target;
  lanes_.axis[i] = s.axis;
  lanes_.fx[i] = s.from[0];
  lanes_.fy[i] = s.from[1];
  lanes_.fz[i] = s.from[2];
  lanes_.dx[i] = s.to[0] - s.from[0];
  lanes_.dy[i] = s.to[1] - s.from[1];
  lanes_.dz[i] = s.to[2] - s.from[2];
}

void TweenService::Disarm(size_t i) {
  if (!std::isnan(lanes_.start[i])) {
    --armed_;
    if (lanes_.write[i] != LaneWrite::Float) --armedObjects_;
  }
  lanes_.start[i] = kDisarmed;
  lanes_.write[i] = LaneWrite::Float;
  ++version_;
}

// Callbacks may append to hot_ (moving it), so `h` is re-read after each.
[[gnu::noinline]] void TweenService::Step(size_t i) {
  Hot* h = &hot_[i];
  if (h->state == State::Dead) return;
  SceneObject* o = nullptr;
  if (h->flags & kHasTarget) {
    o = At(h->slot).target.Get();
    if (!o) {
      MarkDead(i);  // the target went away: no action runs
      return;
    }
  }
  if (h->flags & kPaused) return;
  const double run = now_ - h->start;
  if (h->state == State::Waiting) {
    if (run + kEps < 0) return;
    Begin(i);
    h = &hot_[i];
    if (h->state != State::Running) return;  // its start action killed it
  }
  const Slot& s = At(h->slot);
  bool done = h->invDuration == 0;
  double pos = 0;
  if (!done) {
    pos = run * h->invDuration;
    // Near the end, decide on the exact duration, as a routine wait would.
    if (s.loops > 0 && pos + 0.01 >= s.loops) done = run + kEps >= double(s.duration) * s.loops;
  }
  float e;
  if (done) {
    e = EndFraction(*h, s);
  } else {
    const int64_t loop = int64_t(pos);  // pos >= 0 here, so this is its floor
    float frac = float(pos - double(loop));
    if ((h->flags & kYoyo) && (loop & 1)) frac = 1 - frac;
    e = EvaluateEase(Ease(h->ease), frac);
  }
  Write(i, o, e);
  if (done)
    Finish(i);
  else if (hot_[i].state == State::Running && Armable(hot_[i].kind))
    Arm(i);
}

void TweenService::Write(size_t i, SceneObject* o, float e) {
  const Hot& h = hot_[i];
  if (h.kind == Kind::Float) {
    const float v = h.from + (h.to - h.from) * e;
    if (float* sink = lanes_.sink[i])
      *sink = v;
    else if (auto& set = SetterOf(h.slot))
      set(v);
    return;
  }
  Apply(h.kind, h.flags, h.from, h.to, At(h.slot), o, e);
}

void TweenService::Begin(size_t i) {
  Hot& h = hot_[i];
  Slot& s = At(h.slot);
  CaptureStart(h, s);
  h.state = State::Running;
  if (s.onStart) s.onStart();  // slots never move, so `s` stays valid
}

void TweenService::Finish(size_t i) {
  Hot& h = hot_[i];
  if (h.state == State::Dead) return;  // killed by its own setter
  MarkDead(i);
  // Reclaimed only after the update, so the action may run in place.
  Slot& s = At(h.slot);
  if (s.onComplete) s.onComplete();
}

void TweenService::MarkDead(size_t i) {
  hot_[i].state = State::Dead;
  Disarm(i);
  --live_;
  ++dead_;
}

void TweenService::Kill(uint32_t slot, bool complete) {
  Slot& s = At(slot);
  if (s.pos == Slot::kFree || hot_[s.pos].state == State::Dead) return;
  const size_t i = s.pos;
  if (!complete) {
    MarkDead(i);
    return;
  }
  SceneObject* o = nullptr;
  if (hot_[i].flags & kHasTarget) {
    o = s.target.Get();
    if (!o) {
      MarkDead(i);
      return;
    }
  }
  if (hot_[i].state == State::Waiting) {
    Begin(i);
    if (hot_[i].state != State::Running) return;
  }
  Write(i, o, EndFraction(hot_[i], s));
  Finish(i);
}

int TweenService::KillTarget(ObjectRef o, bool complete) {
  if (o.generation() == 0) return 0;
  int killed = 0;
  // By index: completion actions may append tweens.
  for (size_t i = 0; i < hot_.size(); ++i) {
    const Hot& h = hot_[i];
    if (h.state == State::Dead || !(h.flags & kHasTarget)) continue;
    const uint32_t slot = h.slot;
    if (!(At(slot).target == o)) continue;
    Kill(slot, complete);
    ++killed;
  }
  return killed;
}

void TweenService::Reclaim() {
  if (dead_ == 0) return;
  uint32_t freed = Slot::kFree;
  size_t w = 0;
  for (size_t r = 0; r < hot_.size(); ++r) {
    const Hot h = hot_[r];
    Slot& s = At(h.slot);
    if (h.state == State::Dead) {
      s.pos = Slot::kFree;
      s.next = freed;
      freed = h.slot;
      continue;
    }
    hot_[w] = h;
    lanes_.Move(w, r);
    s.pos = uint32_t(w++);
  }
  hot_.resize(w);
  lanes_.Resize(w);
  dead_ = 0;
  // Captures are released only now that the lists hold still.
  while (freed != Slot::kFree) {
    Slot& s = At(freed);
    const uint32_t next = s.next;
    SetterOf(freed) = nullptr;
    s.setVector = nullptr;
    s.onStart = nullptr;
    s.onComplete = nullptr;
    s.target = {};
    ++s.gen;
    s.next = freeHead_;
    freeHead_ = freed;
    freed = next;
  }
}

void TweenService::Clear() {
  for (size_t i = 0; i < hot_.size(); ++i)
    if (hot_[i].state != State::Dead) MarkDead(i);
  Reclaim();
}

}  // namespace dk::tween
