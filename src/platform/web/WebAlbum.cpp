#include "platform/web/WebAlbum.hpp"

#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/Host.hpp"

namespace dk::web {

namespace {

namespace fs = std::filesystem;

// Far above any picture the game takes (the folder store reads no more).
constexpr double kMaxRecordBytes = 16 << 20;
// A database that does not answer (blocked, a browser that hangs on it) must
// not keep the game from starting.
constexpr int kRestoreTimeoutMs = 3000;

// Opens the database and hands every record to dk_web_album_entry, then calls
// dk_web_album_restored(1), or (0) when there is no storage or it failed or
// timed out. Kinds: 0 bytes, 1 a value that is no bytes, 2 too big.
// clang-format off
EM_JS(void, dk_album_open, (double maxBytes, int timeoutMs), {
  var finished = false;
  function finish(ok) {
    if (finished) return;
    finished = true;
    _dk_web_album_restored(ok);
  }
  function entry(key, kind, bytes) {
    var text = String(key);
    var name = stringToNewUTF8(text);
    var n = bytes ? bytes.length : 0;
    var p = n ? _malloc(n) : 0;
    if (n) HEAPU8.set(bytes, p);
    _dk_web_album_entry(name, lengthBytesUTF8(text), kind, p, n);
    if (p) _free(p);
    _free(name);
  }
  setTimeout(function() { finish(0); }, timeoutMs);
  try {
    var req = indexedDB.open('dessert-kitchen.album', 1);
    req.onupgradeneeded = function() { req.result.createObjectStore('photos'); };
    req.onerror = function(e) { e.preventDefault(); finish(0); };
    req.onblocked = function() { finish(0); };
    req.onsuccess = function() {
      var db = req.result;
      Module.dkAlbumDb = db;
      var cursor = db.transaction('photos', 'readonly').objectStore('photos').openCursor();
      cursor.onerror = function(e) { e.preventDefault(); finish(0); };
      cursor.onsuccess = function() {
        var c = cursor.result;
        if (!c) return finish(1);
        if (!finished) {
          var v = c.value, bytes = null, kind = 0;
          if (v instanceof ArrayBuffer) bytes = new Uint8Array(v);
          else if (ArrayBuffer.isView(v)) bytes = new Uint8Array(v.buffer, v.byteOffset, v.byteLength);
          if (!bytes) kind = 1;
          else if (bytes.length > maxBytes) { kind = 2; bytes = null; }
          entry(c.key, kind, bytes);
        }
        c.continue();
      };
    };
  } catch (e) {
    finish(0);
  }
});
// clang-format on

// 1 when the change is on its way into the database; a failure later calls
// dk_web_album_failed. Each is one transaction: the photo goes in whole or
// not at all.
// clang-format off
EM_JS(int, dk_album_put, (const char* name, const char* bytes, int n), {
  var db = Module.dkAlbumDb;
  if (!db) return 0;
  try {
    var tx = db.transaction('photos', 'readwrite');
    tx.onabort = function() { _dk_web_album_failed(); };
    tx.objectStore('photos').put(HEAPU8.slice(bytes, bytes + n), UTF8ToString(name));
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, dk_album_delete, (const char* name), {
  var db = Module.dkAlbumDb;
  if (!db) return 0;
  try {
    var tx = db.transaction('photos', 'readwrite');
    tx.onabort = function() { _dk_web_album_failed(); };
    tx.objectStore('photos').delete(UTF8ToString(name));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

struct Restore {
  std::string dir;
  std::function<void()> ready;
  int kept = 0;
};
Restore* restoring = nullptr;
bool warned = false;

// Warned once: before a host runs the page's console has the line.
void NotKept() {
  if (warned) return;
  warned = true;
  constexpr const char* kText =
      "album: the browser would not keep the photos (storage full or turned off); they last "
      "until the page closes";
  if (Host::CurrentOrNull())
    LogWarn(kText);
  else
    std::fprintf(stderr, "[warn] %s\n", kText);
}

// A stored name becomes a file of the folder only when it is one plain file
// name: the album checks the rest (what it shows, what it skips).
bool IsPlainFileName(std::string_view n) {
  return !n.empty() && n.size() <= 255 && n[0] != '.' && n.find('/') == std::string_view::npos &&
         n.find('\0') == std::string_view::npos;
}

class WebStore : public AlbumStore {
 public:
  explicit WebStore(const std::string& dir) : folder_(MakeFolderAlbumStore(dir)) {}
  std::vector<std::string> List() override { return folder_->List(); }
  bool Read(const std::string& name, std::string& bytes) override {
    return folder_->Read(name, bytes);
  }
  bool Write(const std::string& name, const std::string& bytes) override {
    if (!folder_->Write(name, bytes)) return false;
    if (!dk_album_put(name.c_str(), bytes.data(), int(bytes.size()))) NotKept();
    return true;
  }
  bool Remove(const std::string& name) override {
    if (!folder_->Remove(name)) return false;
    if (!dk_album_delete(name.c_str())) NotKept();
    return true;
  }

 private:
  std::unique_ptr<AlbumStore> folder_;
};

}  // namespace

void RestoreAlbum(const std::string& dir, std::function<void()> ready) {
  if (restoring) return;  // one restore a page
  std::error_code ec;
  fs::create_directories(dir, ec);
  restoring = new Restore{dir, std::move(ready)};
  dk_album_open(kMaxRecordBytes, kRestoreTimeoutMs);
}

std::unique_ptr<AlbumStore> MakeWebAlbumStore(const std::string& dir) {
  return std::make_unique<WebStore>(dir);
}

}  // namespace dk::web

using dk::web::restoring;

// One stored record, while restoring (see dk_album_open for the kinds).
// `nameBytes` is the key's whole length: a key with a NUL in it is no name.
extern "C" EMSCRIPTEN_KEEPALIVE void dk_web_album_entry(const char* key, int nameBytes, int kind,
                                                        const char* bytes, int n) {
  if (!restoring) return;
  const std::string_view name(key, size_t(nameBytes));
  const std::string shown = dk::Quoted(name);
  const char* why = kind == 1                         ? "it holds no file's bytes"
                    : kind == 2                       ? "it is over 16 MB"
                    : !dk::web::IsPlainFileName(name) ? "its name is no file name"
                                                      : nullptr;
  if (why) {
    std::fprintf(stderr, "[warn] album: left the stored entry %s out: %s\n", shown.c_str(), why);
    return;
  }
  std::ofstream out(std::filesystem::path(restoring->dir) / std::string(name), std::ios::binary);
  out.write(bytes, n);
  if (out.flush())
    ++restoring->kept;
  else
    std::fprintf(stderr, "[warn] album: could not restore the stored photo %s\n", shown.c_str());
}

// The restore has ended: the page goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void dk_web_album_restored(int ok) {
  if (!restoring || !restoring->ready) return;
  if (!ok) dk::web::NotKept();
  if (restoring->kept > 0) std::printf("album: %d stored files restored\n", restoring->kept);
  auto ready = std::move(restoring->ready);
  restoring->ready = nullptr;
  ready();
}

// The database refused a change it had taken (full, turned off mid-way).
extern "C" EMSCRIPTEN_KEEPALIVE void dk_web_album_failed() {
  dk::web::NotKept();
}
