/*
 * Owns the world, clock, services and frame loop of a running game, and makes itself the current
 * context that the free functions for scripts look up. Frame drives everything: it advances the
 * clock, applies a requested scene load, starts new scripts, then runs physics, input, updates,
 * routines and the later phases in a fixed order. Scripts only ask for a scene; the swap waits for
 * the top of the next frame, so a world is not torn down under the scripts being updated. Modules
 * join in through AddSystem and onSceneLoaded.
 */
#include "platform/host/Host.hpp"

#include <algorithm>
#include <cassert>

#include "platform/content/AdCopyFile.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/ui/RightToLeft.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

Host::Host(HostConfig cfg)
    : config_(std::move(cfg)), content_(config_.contentDir), rng_(config_.seed) {
  // Made current before the settings, language and services, so what they log finds this host. The
  // settings slot is null until they exist.
  context_ = {this, &log_, &world_, &routines_, &input_, nullptr, &content_};
  previous_ = CurrentContext();
  SetCurrentContext(&context_);
  if (config_.echoLog) log_.echoLevel = LogLevel::Debug;
  settings_ = std::make_unique<Settings>(config_.settingsPath, config_.settingsSync);
  context_.settings = settings_.get();
  language_.Load(config_.contentDir);
  if (!config_.lang.empty()) {
    // The command line's choice is applied without being saved; SetLanguage is what writes the
    // setting. A saved language counts only while it is still shipped.
    language_.Select(language_.Match({config_.lang}));
  } else if (std::string saved = settings_->GetString("lang"); language_.Ships(saved)) {
    language_.Select(saved);
  } else if (config_.systemLanguage) {
    language_.Select(language_.Match(PreferredLocales()));
  }
  ads_ = std::make_unique<AdMediation>();
  ads_->SetCopy(LoadAdCopy(config_.contentDir));
  crossPromo_ = std::make_unique<CrossPromotion>();
  ratePopup_ = std::make_unique<RatePopup>();
  platform_ = std::make_unique<PlatformServices>();
  // Without a folder the album lives in memory.
  album_ = std::make_unique<Album>(config_.albumDir.empty() ? MakeMemoryAlbumStore()
                                                            : MakeAlbumStore(config_.albumDir));
  platform_->clock = [this] { return double(time_.unscaledTime); };
  // Stops a component's routines as it is destroyed, so none resumes on an object that is gone.
  world_.onComponentDestroyed = [this](Component& c) { routines_.StopAll(c); };
  // Comes last, since modules receive this host and may use any of its parts.
  InstallSystems(*this);
}

// Routines go first, then the world, whose destroy hook still calls into routines_. The previous
// context returns at the very end.
Host::~Host() {
  routines_.Clear();
  world_.Clear();
  // The services go while this host is still current: their last writes
  // (the settings file) may log.
  platform_.reset();
  ratePopup_.reset();
  crossPromo_.reset();
  ads_.reset();
  // Cleared before the settings are destroyed, so nothing reaches them through the context
  // meanwhile.
  context_.settings = nullptr;
  settings_.reset();
  SetCurrentContext(previous_);
}

Host& Host::Current() {
  Context* c = CurrentContext();
  assert(c && c->host && "no host is running");
  return *c->host;
}
Host* Host::CurrentOrNull() {
  Context* c = CurrentContext();
  return c ? c->host : nullptr;
}

void Host::AddSystem(Phase phase, std::function<void(float)> step) {
  systems_.emplace_back(phase, std::move(step));
}

// Systems of the same phase run in the order they were added.
void Host::RunPhase(Phase p, float dt) {
  for (auto& [phase, step] : systems_)
    if (phase == p) step(dt);
}

// ---- scenes ----

void Host::LoadBuildOrder() {
  buildOrder_ = content_.LoadBuildOrder();
}

int Host::BuildIndexOf(std::string_view scene) const {
  auto it = std::find(buildOrder_.begin(), buildOrder_.end(), scene);
  return it == buildOrder_.end() ? -1 : int(it - buildOrder_.begin());
}

// Only notes the name. A later request in the same frame replaces it, while a refused one leaves
// an earlier request standing.
bool Host::RequestLoad(std::string_view scene) {
  if (BuildIndexOf(scene) < 0) {
    LogError("cannot load scene \"" + std::string(scene) + "\": it is not in the build order");
    return false;
  }
  pendingScene_ = std::string(scene);
  return true;
}

bool Host::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= int(buildOrder_.size())) {
    LogError("cannot load build index " + std::to_string(buildIndex) + ": the build order has " +
             std::to_string(buildOrder_.size()) + " scenes");
    return false;
  }
  pendingScene_ = buildOrder_[size_t(buildIndex)];
  return true;
}

void Host::WriteKeyedLabels() {
  // Labels without a key keep the text the scene or a script gave them.
  for (Component* c : world_.ComponentsOf(TypeOf<UIText>()))
    if (auto* t = static_cast<UIText*>(c); t && !t->key.empty()) t->text = language_.Text(t->key);
}

void Host::SetLanguage(const std::string& code) {
  language_.Select(code);
  // Stores the code the language table ended up with, not the one passed in.
  settings_->SetString("lang", language_.code());
  LogInfo("language: " + language_.code());
  WriteKeyedLabels();
  LayOutForDirection(world_, language_.RightToLeft());
}

// Loads at once and does not check the build order, unlike RequestLoad, so a scene outside that
// order can be started by name.
void Host::LoadSceneNow(std::string_view scene) {
  pendingScene_ = std::string(scene);
  ApplySceneLoad();
}

void Host::Awaken(Behaviour& b) {
  if (b.awoken_) return;
  // Set before the call, so Awake runs once even if it leads back here.
  b.awoken_ = true;
  b.Awake();
}

void Host::ApplySceneLoad() {
  if (pendingScene_.empty()) return;
  // Taken out before the load, so a scene requested by a created hook stays pending for the next
  // frame instead of being wiped here.
  std::string scene = std::move(pendingScene_);
  pendingScene_.clear();
  world_.UnloadScene();
  LoadedScene loaded = LoadSceneFile(world_, content_, scene);
  WriteKeyedLabels();
  LayOutForDirection(world_, language_.RightToLeft());
  activeScene_ = scene;
  if (history_.size() == kMaxSceneHistory) history_.pop_front();
  history_.push_back(scene);
  // Counts reloads of the same scene too; IdleHints compares it to learn that its hand is gone.
  ++sceneLoads_;
  LogDebug("scene \"" + scene + "\" loaded");
  // Created hooks in file order, for scripts whose object is active.
  std::vector<ObjectRef> owners;
  // Owners are gathered before any hook runs, because one hook may destroy another script's
  // object. Get() then gives null and the stale script pointer is not touched.
  for (Behaviour* b : loaded.scripts) owners.push_back(b->gameObject());
  for (size_t i = 0; i < loaded.scripts.size(); ++i) {
    SceneObject* o = owners[i].Get();
    // Scripts on inactive objects are left for RunStarts, which awakens them once they are active.
    if (o && o->ActiveInHierarchy()) Awaken(*loaded.scripts[i]);
  }
  for (auto& f : onSceneLoaded) f();
}

// ---- the frame ----

void Host::RunStarts() {
  // Scripts added while this runs start next frame.
  auto& list = world_.Behaviours();
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // Read by index, since a hook may add scripts to the list while this runs; empty slots are
    // skipped.
    Behaviour* b = list[i];
    if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
    Awaken(*b);
    if (!b->IsActiveAndEnabled()) continue;  // its created hook may disable it
    b->started_ = true;
    b->Start();
  }
}

void Host::RunUpdates() {
  auto& list = world_.Behaviours();
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    // The started_ test keeps Update from running before Start, also for scripts added during this
    // frame.
    if (b && b->started_ && b->IsActiveAndEnabled()) b->Update();
  }
}

void Host::Frame(float dt) {
  Time& t = time_;
  t.frameCount++;
  log_.frame = int(t.frameCount);
  t.unscaledDeltaTime = dt;
  t.unscaledTime += dt;
  // At time scale 0 this is 0: physics gets no steps, but updates and phases still run.
  t.deltaTime = dt * t.timeScale;
  t.time += t.deltaTime;
  routines_.SetClock(t.time, t.frameCount);

  ApplySceneLoad();  // 1
  RunStarts();       // 2
  // 3: fixed physics steps; a long frame catches up at most maxFixedSteps.
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // The small tolerance keeps a step that rounding left just short from slipping to the next
  // frame. With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
  while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && steps < t.maxFixedSteps) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    RunPhase(Phase::Physics, t.fixedDeltaTime);
    ++steps;
  }
  // Drops the backlog after a long frame. With a limit of 5 and steps of 0.02, a 1 s frame runs
  // 0.1 s and keeps 0.02 of the remaining 0.9, so later frames do not race to catch up.
  if (steps == t.maxFixedSteps)
    t.fixedAccumulator = std::min<double>(t.fixedAccumulator, t.fixedDeltaTime);
  input_.BeginFrame();  // 4
  RunPhase(Phase::Input, t.deltaTime);
  RunUpdates();                             // 5
  routines_.Step(t.time, t.frameCount);     // 6
  RunPhase(Phase::Tweens, t.deltaTime);     // 7
  RunPhase(Phase::Animation, t.deltaTime);  // 8
  RunPhase(Phase::Render, t.deltaTime);     // 9
  world_.EndOfFrame(t.time);                // 10
}

void Host::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

// The limit is in unscaled time, so a paused game still reaches it; dt must be above 0. With no
// time allowed, `done` is still asked once.
bool Host::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
  double end = time_.unscaledTime + maxSeconds;
  while (time_.unscaledTime < end) {
    Frame(dt);
    if (done()) return true;
  }
  return done();
}

// ---- free functions for scripts ----

void LoadScene(std::string_view scene) {
  // The result is dropped: a scene that cannot be loaded shows up only in the log.
  Host::Current().RequestLoad(scene);
}
void LoadScene(int buildIndex) {
  Host::Current().RequestLoad(buildIndex);
}
int ActiveSceneBuildIndex() {
  return Host::Current().activeBuildIndex();
}
std::string ActiveSceneName() {
  return Host::Current().activeScene();
}

const Time& GetTime() {
  return Host::Current().time();
}
float DeltaTime() {
  return Host::Current().time().deltaTime;
}
float TimeScale() {
  return Host::Current().time().timeScale;
}
void SetTimeScale(float scale) {
  // Takes effect when the next Frame computes deltaTime.
  Host::Current().time().timeScale = scale < 0 ? 0 : scale;
}
int64_t FrameCount() {
  return Host::Current().time().frameCount;
}

int RandomRange(int lo, int hi) {
  // hi itself is never drawn: (0, 3) gives 0, 1 or 2. An empty range returns lo without using up a
  // random number, which matters for runs repeated with the same seed.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(Host::Current().rng());
}
float RandomRange(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(Host::Current().rng());
}

}  // namespace dk
