/*
 * Keeps photos as files whose names carry all their details: the line, the minute and a copy
 * number. NameFor builds such a name and Parse takes it apart again, and the two must change
 * together, or photos already kept would vanish from the album. Album does the naming, sorting,
 * checking and thinning out, while an AlbumStore only moves bytes by name. Adding a photo writes
 * it first and then removes the oldest whole ones beyond the limit; listing reads each photo
 * again, so no index has to be kept in step with the store.
 */
#include "platform/services/Album.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/base/Log.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxLine = 32;
constexpr uintmax_t kMaxPhotoBytes = 16u << 20;  // far above any picture the game takes

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLineChar(char c) {
  return (c >= 'a' && c <= 'z') || IsDigit(c) || c == '-';
}

struct ParsedName {
  std::string line, stamp;  // stamp: "2027-01-02 00-51"
  int copy = 1;
};

// The grammar NameFor writes: LINE " " YYYY-MM-DD " " HH-MM [" (" N ")"] ".png".
bool Parse(std::string_view n, ParsedName& out) {
  constexpr std::string_view kExt = ".png";
  if (n.size() < kExt.size() || n.substr(n.size() - kExt.size()) != kExt) return false;
  n.remove_suffix(kExt.size());
  out.copy = 1;
  if (!n.empty() && n.back() == ')') {
    size_t open = n.rfind(" (");
    if (open == std::string_view::npos) return false;
    // For "a (12)" the bracket opens at 1, so the number starts at 3 and is 6 - 1 - 3 = 2
    // characters long.
    std::string_view num = n.substr(open + 2, n.size() - open - 3);
    // Three digits at most keep atoi well within an int, and barring a leading zero leaves each
    // copy number a single spelling.
    if (num.empty() || num.size() > 3 || num[0] == '0') return false;
    if (!std::all_of(num.begin(), num.end(), IsDigit)) return false;
    out.copy = std::atoi(std::string(num).c_str());
    // The first photo of a minute carries no number, so "(1)" is not a name NameFor writes.
    if (out.copy < 2) return false;
    n = n.substr(0, open);
  }
  constexpr std::string_view kShape = "0000-00-00 00-00";
  // The 2 stands for at least one character of line and the space after it, which also makes
  // line.back() below valid.
  if (n.size() < kShape.size() + 2) return false;
  std::string_view stamp = n.substr(n.size() - kShape.size());
  // A '0' in the shape stands for any digit and other characters must match exactly. Only the form
  // is checked, so month 99 passes.
  for (size_t i = 0; i < kShape.size(); ++i)
    if (kShape[i] == '0' ? !IsDigit(stamp[i]) : stamp[i] != kShape[i]) return false;
  std::string_view line = n.substr(0, n.size() - kShape.size());
  if (line.back() != ' ') return false;
  line.remove_suffix(1);
  if (line.empty() || line.size() > kMaxLine) return false;
  if (!std::all_of(line.begin(), line.end(), IsLineChar)) return false;
  out.line = std::string(line);
  out.stamp = std::string(stamp);
  return true;
}

class FolderStore : public AlbumStore {
 public:
  explicit FolderStore(std::string dir) : dir_(std::move(dir)) {}
  std::vector<std::string> List() override {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder not yet created counts as an empty album, without a warning.
    if (!fs::is_directory(dir_, ec)) return names;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    if (ec) LogWarn("album: cannot list " + dir_.string() + ": " + ec.message());
    return names;
  }
  bool Read(const std::string& name, std::string& bytes) override {
    fs::path p = dir_ / name;
    // file_size gives the largest possible value when it fails, so a file whose size cannot be
    // learnt is turned away by the same test.
    std::error_code ec;
    // A folder or a FIFO under a photo's name is no photo: never waited on.
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > kMaxPhotoBytes) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
  }
  bool Write(const std::string& name, const std::string& bytes) override {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // The bytes go to a temporary file in the same folder and are renamed into place, so a crash
    // midway leaves no half photo under a real name. The leading dot and the .tmp ending keep a
    // leftover from passing as a photo.
    fs::path tmp = dir_ / ("." + name + ".tmp");
    {
      // The inner block closes the stream before the rename. A failed open or write leaves the
      // stream in error, so the one test after flush catches those too.
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), std::streamsize(bytes.size()));
      if (!out.flush()) {
        fs::remove(tmp, ec);
        return false;
      }
    }
    fs::rename(tmp, dir_ / name, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
  }
  bool Remove(const std::string& name) override {
    std::error_code ec;
    fs::path p = dir_ / name;
    // symlink_status looks at the entry itself, so a link under a photo's name is left alone,
    // though Read would follow it.
    if (!fs::is_regular_file(fs::symlink_status(p, ec))) return false;  // only photo files go
    return fs::remove(p, ec) && !ec;
  }

 private:
  fs::path dir_;
};

// The files last only as long as this object, and a second MemoryStore starts empty.
class MemoryStore : public AlbumStore {
 public:
  std::vector<std::string> List() override {
    std::vector<std::string> names;
    for (auto& [n, b] : files_) names.push_back(n);
    return names;
  }
  bool Read(const std::string& name, std::string& bytes) override {
    auto it = files_.find(name);
    if (it == files_.end()) return false;
    bytes = it->second;
    return true;
  }
  bool Write(const std::string& name, const std::string& bytes) override {
    files_[name] = bytes;
    return true;
  }
  bool Remove(const std::string& name) override { return files_.erase(name) > 0; }

 private:
  std::map<std::string, std::string> files_;
};

AlbumStoreMaker& StoreMaker() {
  // Built on first use, so a maker can be set even while other files' globals are still being
  // initialised.
  static AlbumStoreMaker maker;
  return maker;
}

uint32_t Be32(const std::string& b, size_t at) {
  // Going through uint8_t stops a byte of 0x80 or more from being sign-extended over its
  // neighbours. The bytes 0 0 1 0 give 256. The caller must make sure that four bytes exist at
  // `at`.
  auto u = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

}  // namespace

std::unique_ptr<AlbumStore> MakeFolderAlbumStore(const std::string& dir) {
  return std::make_unique<FolderStore>(dir);
}
std::unique_ptr<AlbumStore> MakeMemoryAlbumStore() {
  return std::make_unique<MemoryStore>();
}

void SetAlbumStoreMaker(AlbumStoreMaker maker) {
  StoreMaker() = std::move(maker);
}
std::unique_ptr<AlbumStore> MakeAlbumStore(const std::string& dir) {
  // A maker may decline by returning null, and the folder store then takes over.
  if (StoreMaker())
    if (auto store = StoreMaker()(dir)) return store;
  return MakeFolderAlbumStore(dir);
}

std::string DefaultAlbumDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset; with no HOME either, the album lands under the current
  // folder.
  fs::path base = (xdg && *xdg) ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
  return (base / "dessert-kitchen" / "album").string();
}

bool Album::IsPhotoName(std::string_view name) {
  ParsedName p;
  return Parse(name, p);
}

std::string Album::NameFor(std::string_view line, std::time_t t) {
  std::string l;
  for (char c : line) {
    if (l.size() >= kMaxLine) break;
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    // Works byte by byte, so "Berry Cake!" becomes "berry-cake-" and a letter of two UTF-8 bytes
    // becomes two dashes.
    l += IsLineChar(c) ? c : '-';
  }
  // all_of is true for an empty string, so an empty line and one of nothing but dashes both end up
  // here.
  if (std::all_of(l.begin(), l.end(), [](char c) { return c == '-'; })) l = "dessert";
  std::tm tm{};
  localtime_r(&t, &tm);
  char stamp[32];
  // The year is held to four digits because Parse finds the stamp by its fixed length.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d", (tm.tm_year + 1900) % 10000,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
  std::string base = l + " " + stamp;
  // Names are compared with everything in the store, not just with whole photos, so a damaged file
  // is not overwritten by a new photo of the same minute.
  std::vector<std::string> taken = store_->List();
  auto used = [&](const std::string& n) {
    return std::find(taken.begin(), taken.end(), n) != taken.end();
  };
  std::string name = base + ".png";
  // Copy numbers stop at 999, the most that Parse accepts.
  for (int copy = 2; used(name) && copy < 1000; ++copy)
    name = base + " (" + std::to_string(copy) + ").png";
  return name;
}

std::vector<std::string> Album::Names() {
  std::vector<std::pair<ParsedName, std::string>> found;
  for (std::string& n : store_->List()) {
    ParsedName p;
    if (Parse(n, p)) found.emplace_back(p, std::move(n));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // The stamp has fixed width and runs from year to minute, so comparing text compares time.
    // Copies are compared as numbers, which puts (10) after (9).
    if (a.first.stamp != b.first.stamp) return a.first.stamp < b.first.stamp;
    if (a.first.copy != b.first.copy) return a.first.copy < b.first.copy;
    return a.second < b.second;
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

std::string Album::Add(std::string_view line, const std::string& png, std::time_t t) {
  // The new photo is written before any old one goes, so a failed write costs the album nothing.
  std::string name = NameFor(line, t);
  if (!store_->Write(name, png)) {
    LogWarn("album: could not keep the photo \"" + name + "\"");
    return "";
  }
  // Only whole photos count and go: a file that is skipped is never let go
  // in its place (it stays for a grown-up to look at).
  std::vector<std::string> names;
  for (std::string& n : Names()) {
    std::string bytes;
    int w = 0, h = 0;
    if (store_->Read(n, bytes) && PngSize(bytes, w, h)) names.push_back(std::move(n));
  }
  // The oldest go, one by one and named: never the one just taken.
  for (size_t i = 0; i < names.size() && names.size() - i > kMaxPhotos; ++i) {
    // A clock set back can sort the new photo among the oldest, where it would otherwise be
    // removed straight after being kept.
    if (names[i] == name) continue;
    if (store_->Remove(names[i]))
      LogInfo("album: full; let the oldest photo go: " + names[i]);
    else
      LogWarn("album: could not remove the oldest photo \"" + names[i] + "\"");
  }
  LogInfo("album: photo kept: " + name);
  return name;
}

bool Album::PngSize(const std::string& b, int& w, int& h) {
  static const char kSig[] = "\x89PNG\r\n\x1a\n";
  // The smallest size is the 8-byte signature, the 25-byte IHDR chunk and the 12-byte IEND chunk.
  // This bound also covers every fixed offset read below.
  if (b.size() < 8 + 25 + 12 || b.compare(0, 8, kSig, 8) != 0) return false;
  if (Be32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0) return false;
  // A whole file ends with IEND's type and its 4-byte checksum, so the type sits 8 bytes from the
  // end. Checksums and pixel data are not looked at.
  if (b.compare(b.size() - 8, 4, "IEND") != 0) return false;  // cut short
  uint32_t pw = Be32(b, 16), ph = Be32(b, 20);
  // The limit of 8192 a side also guarantees that both values fit an int; w and h stay untouched
  // on failure.
  if (pw == 0 || ph == 0 || pw > 8192 || ph > 8192) return false;
  w = int(pw);
  h = int(ph);
  return true;
}

std::vector<AlbumPhoto> Album::Photos() {
  std::vector<AlbumPhoto> photos;
  // Names() drops foreign files silently, so this separate pass is what gives them their warning.
  for (const std::string& n : store_->List()) {
    if (n.empty() || n[0] == '.') continue;  // a write in progress, the folder's own files
    if (!IsPhotoName(n)) LogWarn("album: skipped \"" + n + "\": not a photo the game took");
  }
  std::vector<std::string> names = Names();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    std::string bytes;
    AlbumPhoto p;
    if (!store_->Read(*it, bytes)) {
      LogWarn("album: skipped \"" + *it + "\": it cannot be read");
      continue;
    }
    if (!PngSize(bytes, p.width, p.height)) {
      LogWarn("album: skipped \"" + *it + "\": not a whole PNG picture");
      continue;
    }
    ParsedName parsed;
    // The result needs no check, since Names() returns only names that parse.
    Parse(*it, parsed);
    p.name = *it;
    p.line = parsed.line;
    // Swaps the dash at position 13 for a colon: "2027-01-02 00-51" becomes "2027-01-02 00:51".
    p.when = parsed.stamp.substr(0, 13) + ":" + parsed.stamp.substr(14);
    photos.push_back(std::move(p));
  }
  return photos;
}

bool Album::Read(std::string_view name, std::string& png) {
  // An accepted name holds no slash and no dot but the one in ".png", so joined to the folder it
  // cannot lead elsewhere.
  if (!IsPhotoName(name)) return false;
  return store_->Read(std::string(name), png);
}

bool Album::Remove(std::string_view name) {
  if (!IsPhotoName(name)) {
    LogWarn("album: refused to remove a file that is not a photo");
    return false;
  }
  if (!store_->Remove(std::string(name))) {
    LogWarn("album: could not remove \"" + std::string(name) + "\"");
    return false;
  }
  LogInfo("album: photo removed: " + std::string(name));
  return true;
}

const std::string& PlaceholderPhotoPng() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b,
      0x6d, 0x29, 0xdc, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8,
      0xf5, 0xe6, 0x13, 0x56, 0xc4, 0x30, 0xb4, 0x24, 0x00, 0x1e, 0xf1, 0xb6, 0x01, 0x50, 0xbf,
      0x98, 0x8d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The length is given because the data contains zero bytes, where a plain C string would end.
  // The string is static, so the returned reference stays valid after the call.
  static const std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
  return png;
}

}  // namespace dk
