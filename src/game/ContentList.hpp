// Entries of lists that scene content fills (sprite lists, panels, parts,
// bowl layers): an index the content does not hold is bad content, so it is
// logged once per list and index in a scene visit and the step skips it
// instead of reading past the end.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// Logs `"<list>" has no entry <i>; skipped` the first time in this scene
// visit (a new scene load or a new run reports again).
void ReportShortList(std::string_view list, long i);

// Entry `i` of `list`, or nullptr (reported) when the list is too short.
template <class T>
T* ContentAt(std::vector<T>& list, long i, std::string_view name) {
  if (i >= 0 && size_t(i) < list.size()) return &list[size_t(i)];
  ReportShortList(name, i);
  return nullptr;
}
template <class T>
const T* ContentAt(const std::vector<T>& list, long i, std::string_view name) {
  if (i >= 0 && size_t(i) < list.size()) return &list[size_t(i)];
  ReportShortList(name, i);
  return nullptr;
}

// Handle `i` of `list`, or an empty handle (reported) when the list is too
// short; an empty handle is a no-op for every operation.
inline dk::ObjectRef ContentRef(const std::vector<dk::ObjectRef>& list, long i,
                                std::string_view name) {
  const dk::ObjectRef* o = ContentAt(list, i, name);
  return o ? *o : dk::ObjectRef{};
}

}  // namespace dk::game
