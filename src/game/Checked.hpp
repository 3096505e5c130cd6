// Checked access to content-filled arrays: an index the content does not
// cover is bad content, so it is logged and the step skips the entry
// instead of reading past the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.hpp"

namespace dk::game {

// The entry `i` of `list`, or nullptr (with a warning naming `what`) when
// the content holds no such entry.
template <class T>
T* EntryAt(std::vector<T>& list, int i, std::string_view what) {
  if (i >= 0 && size_t(i) < list.size()) return &list[size_t(i)];
  dk::LogWarn(std::string(what) + ": no entry " + std::to_string(i) + " (content has " +
              std::to_string(list.size()) + ")");
  return nullptr;
}

}  // namespace dk::game
