// The names each script looks up with ObjectRef::Find, declared next to the
// script so the content lint can prove every scene that uses it holds them.
// A set may also pull in another set it uses (a script that calls the
// feedback component needs the feedback objects).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace dk::game {

struct LookupSet {
  std::vector<std::string> names = {};
  std::vector<std::string> uses = {};      // other sets, by owner
  std::vector<std::string> optional = {};  // looked up, but the script checks first
};

// Declares the names `owner` (a script class or a helper) looks up.
bool DeclareLookups(const std::string& owner, LookupSet set);
const std::map<std::string, LookupSet>& DeclaredLookups();
// Every required name of `owner` and of the sets it uses, transitively.
std::vector<std::string> RequiredNames(const std::string& owner);

}  // namespace dk::game
