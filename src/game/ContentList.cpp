#include "game/ContentList.hpp"

#include <set>
#include <string>
#include <utility>

#include "platform/base/Log.hpp"
#include "platform/base/ProcessState.hpp"

namespace dk::game {

namespace {
std::set<std::pair<std::string, long>>& Reported() {
  static std::set<std::pair<std::string, long>> reported;
  return reported;
}
[[maybe_unused]] const bool kReset = dk::RegisterProcessReset([] { Reported().clear(); });
}  // namespace

void ReportShortList(std::string_view list, long i) {
  if (!Reported().emplace(std::string(list), i).second) return;
  dk::LogWarn("\"" + std::string(list) + "\" has no entry " + std::to_string(i) + "; skipped");
}

}  // namespace dk::game
