#include "platform/web/WebStorage.hpp"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Log.hpp"
#include "platform/services/Settings.hpp"

namespace dk::web {

namespace {

// The stored text (malloc'd, the caller frees it) or null when none.
// clang-format off
EM_JS(char*, dk_storage_get, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// 1 when stored; setItem replaces the whole value or throws, leaving the old.
// clang-format off
EM_JS(int, dk_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

WebStorage::WebStorage(std::string path, std::string key)
    : path_(std::move(path)), key_(std::move(key)) {}

void WebStorage::Restore() {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  char* stored = dk_storage_get(key_.c_str());
  if (!stored) return;
  std::string text(stored);
  std::free(stored);
  if (text.size() > size_t(Settings::kMaxFileBytes)) {
    // Before the host runs: the page's console has the line.
    std::fprintf(stderr, "[warn] the stored settings are over 1 MB; starting from defaults\n");
    return;
  }
  // Whatever it holds, the settings reader judges it (a corrupt one is set aside).
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
  last_ = text;
}

void WebStorage::Mirror() {
  std::string text = ReadFile(path_);
  if (text.empty() || text == last_) return;
  if (dk_storage_set(key_.c_str(), text.c_str())) {
    last_ = std::move(text);
  } else if (!warned_) {
    warned_ = true;
    LogWarn(
        "the browser would not keep the settings (storage full or turned off); they last "
        "until the page closes");
  }
}

}  // namespace dk::web
