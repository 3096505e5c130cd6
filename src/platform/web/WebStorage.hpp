// WebStorage: the settings file kept in the browser's storage. The game
// writes its settings file as on the desktop (whole, through a temporary
// file and a rename) into the page's memory file system; this restores it
// from localStorage before the first host starts and copies each new
// version back as one value, so storage always holds a whole record: the
// new one, or the old one when the copy fails (storage full or disabled,
// warned once).
#pragma once

#include <string>

namespace dk::web {

class WebStorage {
 public:
  // `path`: the settings file in the memory file system; `key`: the
  // localStorage entry.
  WebStorage(std::string path, std::string key);
  // Writes the stored record (if any) to the file.
  void Restore();
  // Copies the file to storage when it changed since the last copy.
  void Mirror();

 private:
  std::string path_, key_, last_;
  bool warned_ = false;
};

}  // namespace dk::web
