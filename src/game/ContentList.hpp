// Entries of lists that scene content fills (sprite lists, panels, parts):
// an index the content does not hold is bad content, so it is logged once
// per list and index in a run and the step skips it instead of crashing.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace dk::game {

// Logs `"<list>" has no entry <i>; skipped` the first time in this run.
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

}  // namespace dk::game
