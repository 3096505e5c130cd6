#include "platform/tween/TweenService.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/host/Host.hpp"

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
  if (freeHead_ != UINT32_MAX) {
    index = freeHead_;
    freeHead_ = At(index).next;
  } else {
    if ((capacity_ >> kChunkShift) == chunks_.size())
      chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
    index = capacity_++;
  }
  Slot& s = At(index);
  s.clock = 0;
  s.duration = duration > 0 ? duration : 0;
  s.delay = 0;
  s.loops = 1;
  s.kind = kind;
  s.ease = kDefaultEase;
  s.state = State::Waiting;
  s.flags = target.generation() != 0 ? kHasTarget : 0;
  s.target = target;
  s.paint = Paint::None;
  (updating_ ? incoming_ : active_).push_back(index);
  ++live_;
  return TweenHandle(index, s.gen);
}

Slot* TweenService::Find(uint32_t slot, uint32_t gen) {
  if (slot >= capacity_) return nullptr;
  Slot& s = At(slot);
  if (s.gen != gen || s.state == State::Free || s.state == State::Dead) return nullptr;
  return &s;
}

void TweenService::Update(float dt) {
  ++updating_;
  // Tweens created by actions go to incoming_, so this list holds still.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    uint32_t index = active_[i];
    if (At(index).state != State::Dead) Step(index, dt);
  }
  --updating_;
  Reclaim();
}

void TweenService::Step(uint32_t index, float dt) {
  Slot& s = At(index);
  if ((s.flags & kHasTarget) && !s.target.Get()) {
    Kill(index, false);  // the target went away: no action runs
    return;
  }
  s.clock += dt;
  if (s.state == State::Waiting) {
    if (s.clock + kEps < s.delay) return;
    Begin(index);
    if (s.state != State::Running) return;  // its start action killed it
  }
  const double run = s.clock - s.delay;
  if (s.duration <= 0) {
    Apply(s, EndFraction(s));
    Finish(index);
    return;
  }
  if (s.loops > 0 && run + kEps >= double(s.duration) * s.loops) {
    Apply(s, EndFraction(s));
    Finish(index);
    return;
  }
  const double pos = run / s.duration;
  const double loop = std::floor(pos);
  float frac = float(pos - loop);
  if ((s.flags & kYoyo) && (int64_t(loop) & 1)) frac = 1 - frac;
  Apply(s, Evaluate(s.ease, frac));
}

void TweenService::Begin(uint32_t index) {
  Slot& s = At(index);
  CaptureStart(s);
  s.state = State::Running;
  if (s.onStart) s.onStart();  // slots never move, so `s` stays valid
}

void TweenService::Finish(uint32_t index) {
  Slot& s = At(index);
  s.state = State::Dead;
  --live_;
  dead_.push_back(index);
  // Reclaimed only after the update, so the action may run in place.
  if (s.onComplete) s.onComplete();
}

void TweenService::Kill(uint32_t index, bool complete) {
  Slot& s = At(index);
  if (s.state == State::Free || s.state == State::Dead) return;
  if (complete) {
    if (s.state == State::Waiting) {
      if ((s.flags & kHasTarget) && !s.target.Get()) {
        Kill(index, false);
        return;
      }
      Begin(index);
      if (s.state != State::Running) return;
    }
    Apply(s, EndFraction(s));
    Finish(index);
    return;
  }
  s.state = State::Dead;
  --live_;
  dead_.push_back(index);
}

int TweenService::KillTarget(ObjectRef o, bool complete) {
  if (o.generation() == 0) return 0;
  int killed = 0;
  auto sweep = [&](const std::vector<uint32_t>& list) {
    // By index: completion actions may add to the lists.
    for (size_t i = 0; i < list.size(); ++i) {
      uint32_t index = list[i];
      Slot& s = At(index);
      if (s.state == State::Free || s.state == State::Dead || !(s.target == o)) continue;
      Kill(index, complete);
      ++killed;
    }
  };
  sweep(active_);
  sweep(incoming_);
  return killed;
}

void TweenService::Reclaim() {
  if (!dead_.empty()) {
    auto isDead = [this](uint32_t i) { return At(i).state == State::Dead; };
    active_.erase(std::remove_if(active_.begin(), active_.end(), isDead), active_.end());
    incoming_.erase(std::remove_if(incoming_.begin(), incoming_.end(), isDead), incoming_.end());
    for (uint32_t index : dead_) {
      Slot& s = At(index);
      s.setFloat = nullptr;
      s.setVector = nullptr;
      s.onStart = nullptr;
      s.onComplete = nullptr;
      s.target = {};
      s.state = State::Free;
      ++s.gen;
      s.next = freeHead_;
      freeHead_ = index;
    }
    dead_.clear();
  }
  active_.insert(active_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
}

void TweenService::Clear() {
  for (uint32_t i = 0; i < capacity_; ++i) {
    Slot& s = At(i);
    if (s.state == State::Waiting || s.state == State::Running) {
      s.state = State::Dead;
      dead_.push_back(i);
    }
  }
  live_ = 0;
  Reclaim();
}

}  // namespace dk::tween
