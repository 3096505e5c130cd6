#include "platform/tween/TweenService.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/host/Host.hpp"
#include "platform/tween/EaseCurves.hpp"

namespace dk::tween {

namespace {

// Same tolerance as routine waits, so a tween and a Wait of equal length end
// in the same frame.
constexpr double kEps = 1e-6;

struct Binding {
  Host* host;
  TweenService* service;
};
std::vector<Binding>& Bindings() {
  static std::vector<Binding> bindings;
  return bindings;
}
Binding g_cache{nullptr, nullptr};

void InstallModule(Host& host) {
  auto service = std::make_shared<TweenService>();
  service->Attach(&host);
  host.AddSystem(Phase::Tweens, [service](float dt) { service->Update(dt); });
}
[[maybe_unused]] const bool g_registered = RegisterHostModule(10, InstallModule);

}  // namespace

TweenService::TweenService() = default;

TweenService::~TweenService() {
  auto& b = Bindings();
  b.erase(std::remove_if(b.begin(), b.end(), [this](auto& e) { return e.service == this; }),
          b.end());
  if (g_cache.service == this) g_cache = {nullptr, nullptr};
}

void TweenService::Attach(Host* host) {
  host_ = host;
  Bindings().push_back({host, this});
  g_cache = {host, this};
}

TweenService* TweenService::Current() {
  Host* h = Host::CurrentOrNull();
  if (!h) return nullptr;
  if (h == g_cache.host) return g_cache.service;
  for (auto& b : Bindings())
    if (b.host == h) {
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
    sinks_.push_back(nullptr);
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
  ++live_;
  return TweenHandle(index, s.gen);
}

Slot* TweenService::Find(uint32_t slot, uint32_t gen) {
  if (slot >= capacity_) return nullptr;
  Slot& s = At(slot);
  if (s.gen != gen || s.pos == Slot::kFree || hot_[s.pos].state == State::Dead) return nullptr;
  return &s;
}

void TweenService::Update(float dt) {
  ++updating_;
  now_ += dt;
  const size_t n = hot_.size();
  for (size_t i = 0; i < n; ++i) {
    // The common case stays in the loop: a running float tween with nothing
    // to check, away from its end. Everything else takes the full path
    // (instant tweens too: their end is at 0).
    const Hot& h = hot_[i];
    if (h.kind != Kind::Float || h.state != State::Running || (h.flags & (kHasTarget | kPaused))) {
      Step(i);
      continue;
    }
    const double pos = (now_ - h.start) * h.invDuration;
    if (float(pos) + 0.01f >= h.endPos) {
      Step(i);
      continue;
    }
    float frac = float(pos);
    if (h.endPos > 1) {  // loops: the place in this one
      const int64_t loop = int64_t(pos);
      frac = float(pos - double(loop));
      if ((h.flags & kYoyo) && (loop & 1)) frac = 1 - frac;
    }
    const float v = h.from + (h.to - h.from) * EvaluateEase(Ease(h.ease), frac);
    if (float* sink = sinks_[h.slot])
      *sink = v;
    else if (auto& set = SetterOf(h.slot))
      set(v);  // `h` is not touched after this: the setter may start tweens
  }
  --updating_;
  Reclaim();
}

// Callbacks may append to hot_ (moving it), so `h` is re-read after each.
[[gnu::noinline]] void TweenService::Step(size_t i) {
  Hot* h = &hot_[i];
  if (h->state == State::Dead) return;
  SceneObject* o = nullptr;
  if (h->flags & kHasTarget) {
    o = At(h->slot).target.Get();
    if (!o) {
      MarkDead(*h);  // the target went away: no action runs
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
  if (done) Finish(i);
}

void TweenService::Write(size_t i, SceneObject* o, float e) {
  const Hot& h = hot_[i];
  if (h.kind == Kind::Float) {
    const float v = h.from + (h.to - h.from) * e;
    if (float* sink = sinks_[h.slot])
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
  MarkDead(h);
  // Reclaimed only after the update, so the action may run in place.
  Slot& s = At(h.slot);
  if (s.onComplete) s.onComplete();
}

void TweenService::MarkDead(Hot& h) {
  h.state = State::Dead;
  --live_;
  ++dead_;
}

void TweenService::Kill(uint32_t slot, bool complete) {
  Slot& s = At(slot);
  if (s.pos == Slot::kFree || hot_[s.pos].state == State::Dead) return;
  const size_t i = s.pos;
  if (!complete) {
    MarkDead(hot_[i]);
    return;
  }
  SceneObject* o = nullptr;
  if (hot_[i].flags & kHasTarget) {
    o = s.target.Get();
    if (!o) {
      MarkDead(hot_[i]);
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
    s.pos = uint32_t(w++);
  }
  hot_.resize(w);
  dead_ = 0;
  // Captures are released only now that the lists hold still.
  while (freed != Slot::kFree) {
    Slot& s = At(freed);
    const uint32_t next = s.next;
    SetterOf(freed) = nullptr;
    sinks_[freed] = nullptr;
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
  for (Hot& h : hot_)
    if (h.state != State::Dead) MarkDead(h);
  Reclaim();
}

}  // namespace dk::tween
