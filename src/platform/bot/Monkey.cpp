// The monkey: random taps, drags, holds and back keys on one scene (or on
// every scene of the build order in turn), FRAMES frames each, on a fresh
// run with in-memory settings. Whenever the game leaves the scene, or asks
// to quit, the scene is played again. It reports each `missing object` or
// `missing component` line and each error line once per scene, and any
// failure to load; crashes and sanitizer reports speak for themselves since
// it runs in-process. The same seed plays the same touches. It also counts
// the links that left the game (the gate was passed).
#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "platform/bot/Bot.hpp"
#include "platform/bot/Player.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

struct Tally {
  int taps = 0, drags = 0, holds = 0, backs = 0, reloads = 0, links = 0;
};

bool IsFault(const LogEntry& e) {
  return e.level == LogLevel::Error || e.text.rfind("missing object", 0) == 0 ||
         e.text.rfind("missing component", 0) == 0;
}

// Where something can be pressed: the press points of live colliders and UI buttons.
std::vector<Vec2> PressTargets() {
  std::vector<Vec2> out;
  World* w = World::Current();
  auto add = [&](TypeId type, bool needsLiveCollider) {
    std::vector<Component*> list = w->ComponentsOf(type);
    for (Component* c : list) {
      if (!c || (needsLiveCollider ? !ColliderLive(*c) : !c->gameObject().ActiveInHierarchy()))
        continue;
      if (auto sp = ToScreen(PressPoint(c->gameObject()))) out.push_back(*sp);
    }
  };
  add(TypeOf<BoxCollider2D>(), true);
  add(TypeOf<BoxCollider3D>(), true);
  add(TypeOf<UIButton>(), false);
  return out;
}

class Monkey {
 public:
  Monkey(Session& s, uint32_t seed) : s_(s), rng_(seed) {}

  // Plans the next gesture as a list of per-frame pointer states.
  void Plan() {
    plan_.clear();
    int idle = Int(0, 12);
    for (int i = 0; i < idle; ++i) plan_.push_back({Kind::Up, {}});
    int roll = Int(0, 99);
    Vec2 from = Point();
    if (roll < 45) {
      ++tally.taps;
      plan_.push_back({Kind::Down, from});
      plan_.push_back({Kind::Up, from});
    } else if (roll < 75) {
      ++tally.drags;
      Vec2 to = Point();
      int n = Int(6, 60);
      plan_.push_back({Kind::Down, from});
      for (int k = 1; k <= n; ++k)
        plan_.push_back({Kind::Down, from + (to - from) * (float(k) / n)});
      plan_.push_back({Kind::Up, to});
    } else if (roll < 93) {
      ++tally.holds;
      int n = Int(20, 150);
      for (int k = 0; k < n; ++k)
        plan_.push_back({Kind::Down, from + Vec2(float(Int(-3, 3)), float(Int(-3, 3)))});
      plan_.push_back({Kind::Up, from});
    } else {
      ++tally.backs;
      plan_.push_back({Kind::Back, {}});
      plan_.push_back({Kind::Up, {}});
    }
    next_ = 0;
  }

  // Applies this frame's pointer and key state.
  void Apply() {
    if (next_ >= plan_.size()) Plan();
    const Move& m = plan_[next_++];
    s_.SetBackKey(m.kind == Kind::Back);
    if (m.kind == Kind::Down)
      s_.Press(m.at);
    else if (s_.pointerDown())
      s_.Release();
  }
  void Reset() { plan_.clear(); }

  Tally tally;

 private:
  enum class Kind { Up, Down, Back };
  struct Move {
    Kind kind;
    Vec2 at;
  };
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Mostly at something pressable, sometimes anywhere on screen.
  Vec2 Point() {
    auto targets = PressTargets();
    if (!targets.empty() && Int(0, 3) != 0) return targets[size_t(Int(0, int(targets.size()) - 1))];
    Vec2 size = Input::Current().screenSize;
    return {float(Int(0, int(size.x))), float(Int(0, int(size.y)))};
  }

  Session& s_;
  std::mt19937 rng_;
  std::vector<Move> plan_;
  size_t next_ = 0;
};

// One scene: returns its fault count.
int PlayScene(const AppOptions& o, const std::string& scene, uint32_t seed) {
  Session s(o, "memory");
  std::set<std::string> seen;
  int faults = 0;
  uint64_t logSeen = 0;  // line number in this run's log
  auto fault = [&](const std::string& text) {
    if (!seen.insert(text).second) return;
    ++faults;
    std::printf("  FAULT %s frame %lld: %s\n", scene.c_str(), static_cast<long long>(s.frames()),
                text.c_str());
  };
  Monkey monkey(s, seed);
  auto scan = [&] {
    const Log& log = s.host().log();
    for (; logSeen < log.Written(); ++logSeen)
      if (const LogEntry* e = log.Line(logSeen)) {
        if (IsFault(*e)) fault(e->text);
        if (e->text.rfind(PlatformServices::kLinkOpenedLine, 0) == 0) ++monkey.tally.links;
      }
  };
  try {
    s.NewRun(scene);
    scan();
    while (s.frames() < o.monkeyFrames) {
      if (s.host().platform().QuitRequested()) {
        s.NewRun(scene);
        logSeen = 0;
        monkey.Reset();
        ++monkey.tally.reloads;
      } else if (s.host().activeScene() != scene && !s.host().loadPending()) {
        s.host().LoadSceneNow(scene);
        monkey.Reset();
        ++monkey.tally.reloads;
      }
      monkey.Apply();
      s.Frame();
      scan();
    }
  } catch (const std::exception& e) {
    fault(std::string("stopped: ") + e.what());
  }
  const Tally& t = monkey.tally;
  std::string names;
  for (auto& n : s.visited()) names += (names.empty() ? "" : ", ") + n;
  std::printf(
      "monkey %s: %lld frames, %d taps, %d drags, %d holds, %d back keys, %d reloads, "
      "%.1f game hours, %d links opened, scenes visited: %s; %d faults\n",
      scene.c_str(), static_cast<long long>(s.frames()), t.taps, t.drags, t.holds, t.backs,
      t.reloads, s.gameSeconds() / 3600, t.links, names.c_str(), faults);
  std::fflush(stdout);
  return faults;
}

}  // namespace

int RunMonkey(const AppOptions& options) {
  std::vector<std::string> scenes;
  if (options.monkeyScene == "all") {
    scenes = ContentStore(options.contentDir).LoadBuildOrder();
  } else {
    scenes = {options.monkeyScene};
  }
  int faults = 0;
  for (size_t i = 0; i < scenes.size(); ++i)
    faults += PlayScene(options, scenes[i], options.seed * 2654435761u + uint32_t(i));
  std::printf("monkey: %zu scenes, seed %u, %d faults\n", scenes.size(), options.seed, faults);
  return faults ? 1 : 0;
}

}  // namespace dk
