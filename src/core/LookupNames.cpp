/*
 * Stores lookup sets by owner and gathers required names by following their uses links depth
 * first.
 */
#include "core/LookupNames.hpp"

#include <set>

namespace dk::game {

namespace {
// Built on first call, so declarations made during static initialization find the map ready.
std::map<std::string, LookupSet>& Sets() {
  static std::map<std::string, LookupSet> sets;
  return sets;
}

void Collect(const std::string& owner, std::set<std::string>& seen, std::vector<std::string>& out) {
  // Visiting an owner once ends cycles and keeps shared sets from being added twice.
  if (!seen.insert(owner).second) return;
  auto it = Sets().find(owner);
  if (it == Sets().end()) return;
  out.insert(out.end(), it->second.names.begin(), it->second.names.end());
  for (const auto& u : it->second.uses) Collect(u, seen, out);
}
}  // namespace

bool DeclareLookups(const std::string& owner, LookupSet set) {
  // A second declaration for the same owner replaces the first.
  Sets()[owner] = std::move(set);
  return true;
}

const std::map<std::string, LookupSet>& DeclaredLookups() {
  return Sets();
}

std::vector<std::string> RequiredNames(const std::string& owner) {
  std::set<std::string> seen;
  std::vector<std::string> out;
  Collect(owner, seen, out);
  return out;
}

}  // namespace dk::game
