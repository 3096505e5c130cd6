#include "app/DesktopLink.hpp"

#if defined(DK_DESKTOP_MODULE)
#include <dlfcn.h>

#include <filesystem>
#endif

namespace dk::app {

const DesktopEntry* FindDesktop([[maybe_unused]] const std::string& exePath, std::string& why) {
#if defined(DK_DESKTOP_MODULE)
  static const DesktopEntry* entry = nullptr;
  if (entry) return entry;
  // Only the module beside this program (a build tree) or in its install's
  // folder for it: never a search path, so nothing in the environment or the
  // working folder can stand in for it.
  if (exePath.empty()) {
    why = "the desktop module cannot be found (the program's own path is unknown)";
    return nullptr;
  }
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(exePath).parent_path();
  std::string path = (bin / DK_DESKTOP_MODULE).string();
#if defined(DK_DESKTOP_MODULE_DIR)
  // DK_DESKTOP_MODULE_DIR is relative to the program's folder.
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    fs::path installed = (bin / DK_DESKTOP_MODULE_DIR / DK_DESKTOP_MODULE).lexically_normal();
    if (fs::exists(installed, ec)) path = installed.string();
  }
#endif
  void* lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept loaded for the run
  if (!lib) {
    const char* e = ::dlerror();
    why = "the desktop module cannot be loaded: " + std::string(e ? e : path);
    return nullptr;
  }
  auto get = reinterpret_cast<const DesktopEntry* (*)()>(::dlsym(lib, "dk_desktop_entry"));
  if (!get) {
    why = path + " is not the desktop module (it has no dk_desktop_entry)";
    return nullptr;
  }
  return entry = get();
#elif defined(DK_HAVE_SDL)
  (void)why;
  return dk_desktop_entry();
#else
  why = "this build has no desktop backend (SDL2/GLES)";
  return nullptr;
#endif
}

}  // namespace dk::app
