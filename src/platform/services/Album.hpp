// Album: the pictures a child took of finished desserts. Each is a PNG named
// by its line and the minute it was taken ("berry-cake 2027-01-02 00-51.png"),
// a name built here and checked on every read, so nothing from outside ever
// becomes a path. At most kMaxPhotos are kept; taking one more lets the
// oldest go. Files that are not a readable PNG are left where they are and
// skipped with a warning naming each one. Where the pictures live is the
// platform's: a folder on the desktop, browser storage on the web, memory in
// tests (AlbumStore).
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dk {

// Where the album's files are kept. Names are plain album names (checked by
// Album before they get here).
class AlbumStore {
 public:
  virtual ~AlbumStore() = default;
  // The names of every file kept, in no order (also ones Album will skip).
  virtual std::vector<std::string> List() = 0;
  // False when the file cannot be read.
  virtual bool Read(const std::string& name, std::string& bytes) = 0;
  // Replaces the file as a whole (never half written); false on failure.
  virtual bool Write(const std::string& name, const std::string& bytes) = 0;
  virtual bool Remove(const std::string& name) = 0;
};

// The desktop's store: one folder, created when the first picture is kept.
std::unique_ptr<AlbumStore> MakeFolderAlbumStore(const std::string& dir);
// Kept in memory only (tests, the monkey).
std::unique_ptr<AlbumStore> MakeMemoryAlbumStore();
// The store a host keeps its album in for the folder `dir`: the folder store,
// unless the platform set a maker of its own (the web keeps the photos in
// browser storage). An empty maker sets the folder store back.
using AlbumStoreMaker = std::function<std::unique_ptr<AlbumStore>(const std::string& dir)>;
void SetAlbumStoreMaker(AlbumStoreMaker maker);
std::unique_ptr<AlbumStore> MakeAlbumStore(const std::string& dir);
// $XDG_DATA_HOME/dessert-kitchen/album, else ~/.local/share/dessert-kitchen/album.
std::string DefaultAlbumDir();

struct AlbumPhoto {
  std::string name;  // the file's name, as a parent reads it
  std::string line;  // "berry-cake"
  std::string when;  // "2027-01-02 00:51"
  int width = 0, height = 0;
};

class Album {
 public:
  static constexpr size_t kMaxPhotos = 60;
  explicit Album(std::unique_ptr<AlbumStore> store) : store_(std::move(store)) {}

  // "berry-cake 2027-01-02 00-51.png" for `line` (lower-cased; anything but
  // letters and digits becomes '-', at most 32 bytes, "dessert" when
  // nothing is left) at local time `t`; " (2)", " (3)" ... when that minute
  // is taken already.
  std::string NameFor(std::string_view line, std::time_t t);
  // True for a name NameFor can build: what Read, Remove and the sprites
  // accept, so no other file is ever touched.
  static bool IsPhotoName(std::string_view name);

  // Keeps `png` as the newest photo of `line` and lets the oldest go past
  // kMaxPhotos. The name kept, or "" (warned) when it could not be written.
  std::string Add(std::string_view line, const std::string& png, std::time_t t);
  // Every photo that can be shown, newest first. Files that are not a PNG,
  // are cut short or cannot be read are skipped, each with a warning.
  std::vector<AlbumPhoto> Photos();
  bool Read(std::string_view name, std::string& png);
  bool Remove(std::string_view name);

  // Width and height from a PNG's header; false when the bytes are not a
  // whole-looking PNG (signature, header, end chunk).
  static bool PngSize(const std::string& bytes, int& w, int& h);

 private:
  // Photo names, oldest first (by the minute in the name, then the name).
  std::vector<std::string> Names();
  std::unique_ptr<AlbumStore> store_;
};

// A small pale PNG kept where no renderer can take a picture (the headless
// host), so a run there still records the photo.
const std::string& PlaceholderPhotoPng();

}  // namespace dk
