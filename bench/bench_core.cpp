// Engine core costs: a frame among many inert objects, lookup by name, scene
// load, what the objects that survive loads cost after many menu visits, and
// the game's start-up to its first headless frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "BenchKit.hpp"
#include "platform/base/ProcessState.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace {

using dk::bench::Median;
using dk::bench::QuietHost;

dk::HostConfig Config(std::string contentDir = DK_BENCH_CONTENT) {
  dk::HostConfig c;
  c.contentDir = std::move(contentDir);
  return c;
}

void BM_FrameWithInertObjects(benchmark::State& state) {
  dk::Host host(Config());
  host.log().echo = false;
  dk::ObjectRef parent = host.world().Create("Bites");
  for (int i = 0; i < state.range(0); ++i) {
    dk::ObjectRef o = host.world().Create("bite", parent);
    o.AddComponent<dk::SpriteRenderer>().sprite = "kitchen/cookie";
  }
  for (auto _ : state) host.Frame(1.0f / 60);
  state.SetLabel(std::to_string(state.range(0)) + " inert objects");
}
BENCHMARK(BM_FrameWithInertObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_FindByName1M(benchmark::State& state) {
  dk::Host host(Config());
  const int n = 1000000;
  for (int i = 0; i < n; ++i) host.world().Create("obj" + std::to_string(i));
  std::string names[4] = {"obj0", "obj499999", "obj999999", "missing"};
  int k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(host.world().Find(names[k++ & 3]));
}
BENCHMARK(BM_FindByName1M)->Unit(benchmark::kNanosecond);

// Bites share one name: making and clearing 50k of them stays linear.
void BM_ClearSameName50k(benchmark::State& state) {
  dk::Host host(Config());
  for (auto _ : state) {
    dk::ObjectRef parent = host.world().Create("Bites");
    for (int i = 0; i < 50000; ++i) host.world().Create("crumb", parent);
    if (state.range(0)) {
      parent.DestroyChildren();  // one by one, the container stays
      host.world().EndOfFrame(0);
    }
    parent.Destroy();
    host.world().EndOfFrame(0);
  }
}
BENCHMARK(BM_ClearSameName50k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A kitchen-sized scene: 300 objects with sprites, colliders, sounds.
std::string WriteKitchenScene() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "dk-bench-content";
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["Kitchen"]})";
  std::ofstream out(dir / "scenes" / "Kitchen.json");
  out << R"({"version": 1, "objects": [)";
  for (int i = 0; i < 100; ++i) {
    out << (i ? "," : "") << R"({"name": "Item)" << i
        << R"(", "position": [1, 2, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "kitchen/egg", "sortingOrder": 3},
      {"type": "BoxCollider2D", "size": [1, 1]}],
      "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": "kitchen/egg"}]},
                   {"name": "Sound", "components": [{"type": "AudioSource", "clip": "pop"}]}]})";
  }
  out << "]}";
  return dir.string();
}

void BM_SceneLoad(benchmark::State& state) {
  auto kitchen = QuietHost(WriteKitchenScene());
  dk::Host& host = *kitchen;
  for (auto _ : state) host.LoadSceneNow("Kitchen");
  state.SetLabel("300 objects");
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMicrosecond);

// A headless frame of each shipped scene, every module installed.
void BM_ShippedSceneFrame(benchmark::State& state, const char* scene) {
  auto shipped = QuietHost(DK_SHIPPED_CONTENT);
  dk::Host& host = *shipped;
  host.LoadSceneNow(scene);
  host.RunFrames(10, 1.0f / 60);
  for (auto _ : state) host.Frame(1.0f / 60);
}
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, MainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, SelectionScreen, "SelectionScreen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, LoadingScene, "LoadingScene")
    ->Unit(benchmark::kMicrosecond);
// The busiest kitchens: the unicorn bowl (eight ingredients, eggs, two
// mixers, the recipe) and the two-pot oven; the cosmetics scenes.
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, Mixing, "0.Mixing")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, BFBaking, "1.BFBaking")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, Lipstick, "Lipstick")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, NailPolish, "NailPolish")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, Moulding, "Moulding")->Unit(benchmark::kMicrosecond);
// The scenes whose cake keeper reads the most pieces every frame.
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, SuperManCreaming, "2.SuperMAnCreaming")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneFrame, FMaking, "3.FMaking")->Unit(benchmark::kMicrosecond);

// A frame of "0.Mixing" while the flour pours (tweens, masks, particles and
// a routine running); 240 frames stay inside the 5 s pour.
void BM_MixingWhilePouring(benchmark::State& state) {
  auto shipped = QuietHost(DK_SHIPPED_CONTENT);
  dk::Host& host = *shipped;
  host.LoadSceneNow("0.Mixing");
  host.RunFrames(10, 1.0f / 60);
  dk::ObjectRef::Find("Floor").SetPosition(dk::ObjectRef::Find("bowl").Position());
  host.RunFrames(2, 1.0f / 60);
  for (auto _ : state) host.Frame(1.0f / 60);
  state.SetLabel(std::to_string(dk::Tween::ActiveCount()) + " tweens at the end");
}
BENCHMARK(BM_MixingWhilePouring)->Iterations(240)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Loading a shipped scene from its file, headless.
void BM_ShippedSceneLoad(benchmark::State& state, const char* scene) {
  auto shipped = QuietHost(DK_SHIPPED_CONTENT);
  dk::Host& host = *shipped;
  for (auto _ : state) host.LoadSceneNow(scene);
}
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, Lipstick, "Lipstick")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, Moulding, "Moulding")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedSceneLoad, Mixing, "0.Mixing")->Unit(benchmark::kMicrosecond);

// Resident memory of this process in MB (Linux), 0 where unknown.
double ResidentMB() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024;
    }
    in.ignore(1 << 12, '\n');
  }
  return 0;
}

// Returns to the main menu from the selection screen: what the menu's
// survivors (music, ads, back key, gate) leave behind, and a menu frame after.
void BM_MenuReturns(benchmark::State& state) {
  for (auto _ : state) {
    dk::ResetProcessState();
    auto shipped = QuietHost(DK_SHIPPED_CONTENT);
    dk::Host& host = *shipped;
    host.LoadSceneNow("MainMenu");
    host.RunFrames(2, 1.0f / 60);
    double rssBefore = ResidentMB();
    size_t objectsBefore = host.world().ObjectCount();
    for (int i = 0; i < state.range(0); ++i) {
      dk::LoadScene("SelectionScreen");
      host.RunFrames(2, 1.0f / 60);
      dk::LoadScene("MainMenu");
      host.RunFrames(2, 1.0f / 60);
    }
    auto t0 = std::chrono::steady_clock::now();
    host.RunFrames(100, 1.0f / 60);
    double frameUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
        100;
    state.counters["objects_first_visit"] = double(objectsBefore);
    state.counters["objects_after"] = double(host.world().ObjectCount());
    state.counters["rss_MB"] = ResidentMB();
    state.counters["rss_growth_MB"] = ResidentMB() - rssBefore;
    state.counters["menu_frame_us"] = frameUs;
  }
}
BENCHMARK(BM_MenuReturns)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game started as the bot and CI start it, run to the end of its first
// headless frame of the first scene, and gone: the whole process, from
// spawn to exit (so an upper bound on start-up to the first frame). Its
// settings live in a folder of their own, as the bot's do: the game looks
// through its settings folder for leftovers at start, and a shared temp
// folder with hundreds of others' files would be measured instead.
void BM_StartupToFirstHeadlessFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dk-bench-startup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string settings = (folder / "settings.json").string();
  std::vector<std::string> args = {DK_GAME_BINARY, "--headless", "--frames", "1",
                                   "--settings",   settings};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not start and finish cleanly");
      break;
    }
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(folder);
  if (ms.empty()) return;
  state.counters["median_ms"] = Median(ms);
}
BENCHMARK(BM_StartupToFirstHeadlessFrame)
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
