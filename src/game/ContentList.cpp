#include "game/ContentList.hpp"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/base/Log.hpp"
#include "platform/base/ProcessState.hpp"
#include "platform/host/Host.hpp"

namespace dk::game {

namespace {
struct Reported {
  // The visit the set belongs to: the host (by serial) and its load count.
  // A short list hit every frame must not flood the log, but a new visit
  // reports again so each scene's log shows its own faults.
  uint64_t host = 0, loads = 0;
  std::set<std::pair<std::string, long>> lines;
};
Reported& State() {
  static Reported reported;
  return reported;
}
[[maybe_unused]] const bool kReset = dk::RegisterProcessReset([] { State() = Reported{}; });
}  // namespace

void ReportShortList(std::string_view list, long i) {
  Reported& r = State();
  const dk::Host* host = dk::Host::CurrentOrNull();
  const uint64_t serial = host ? host->serial() : 0, loads = host ? host->sceneLoads() : 0;
  if (serial != r.host || loads != r.loads) {
    r.host = serial;
    r.loads = loads;
    r.lines.clear();
  }
  if (!r.lines.emplace(std::string(list), i).second) return;
  // Built by appending: GCC 12 misreads `"literal" + std::string` as an overlapping copy.
  std::string line = "\"";
  line.append(list).append("\" has no entry ").append(std::to_string(i)).append("; skipped");
  dk::LogWarn(line);
}

}  // namespace dk::game
