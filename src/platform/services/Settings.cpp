/*
 * Keeps integer and string settings in memory, backed by one JSON file that is read on
 * construction and rewritten whole when a value changes. A file that cannot be read sets keep_,
 * which stops Save from overwriting it; one that reads but does not parse is moved aside, so
 * saving can go on. Strings are looked up among stored values, then this object's defaults, then
 * the shipped ones shared by all objects. Current returns the object chosen by MakeCurrent, or a
 * fallback.
 */
#include "platform/services/Settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/base/Log.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {
// Not owned. The destructor clears it when it points to the dying object, so Current does not
// return a dangling reference.
Settings* g_settings = nullptr;

std::string Errno() {
  return std::strerror(errno);
}

// Writes all of `text` to `fd`, across short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since retrying it could loop forever.
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// "settings.json.tmp-<pid>-<n>-<random>": one of its own for every write of
// every process, so no writer can rename another's half-written file.
std::string TempSuffix() {
  // The counter separates writes within the process, and the salt separates processes that get the
  // same pid at different times.
  static std::atomic<uint64_t> counter{0};
  static const uint32_t salt = std::random_device{}();
  return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
         std::to_string(salt);
}

// Temporary files of writers that were killed mid-write (their process is gone).
void RemoveStaleTemps(const fs::path& target) {
  std::error_code ec;
  const std::string prefix = target.filename().string() + ".tmp-";
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // With ec passed, a folder that cannot be opened gives an empty range instead of an exception.
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // Parsing stops at the next hyphen: "4321-1-99" gives 4321.
    long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it gone;
    // a permission error means it lives under another user, so its file stays.
    if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
  }
}
}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
  Load();
}

Settings::~Settings() {
  if (g_settings == this) g_settings = nullptr;
}

std::string Settings::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CONFIG_HOME counts as unset. Without HOME the path starts at the current folder.
  fs::path base = (xdg && *xdg) ? fs::path(xdg) : fs::path(home ? home : ".") / ".config";
  return (base / "dessert-kitchen" / "settings.json").string();
}

Settings& Settings::Current() {
  static Settings fallback;
  return g_settings ? *g_settings : fallback;
}
void Settings::MakeCurrent() {
  g_settings = this;
}

void Settings::KeepAsItIs(const std::string& why) {
  keep_ = true;
  LogWarn("settings file " + path_ + " " + why +
          "; using defaults for this run and leaving the file as it is");
}

void Settings::Load() {
  if (path_.empty()) return;
  RemoveStaleTemps(path_);
  // Non-blocking, so a FIFO at the path cannot stall start-up; it is refused below.
  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file is an ordinary first run. After any other error something may well be
    // there, so it must not be replaced by defaults.
    if (errno != ENOENT) KeepAsItIs("cannot be opened (" + Errno() + ")");
    return;  // missing: the first run, with defaults
  }
  struct stat st {};
  std::string text;
  // Checks the open descriptor rather than the path, so the file examined is the one read below.
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    KeepAsItIs("cannot be read (" + Errno() + ")");
  } else if (!S_ISREG(st.st_mode)) {
    ok = false;
    KeepAsItIs("is not a regular file");
  } else if (st.st_size > kMaxFileBytes) {
    ok = false;
    KeepAsItIs("is larger than " + std::to_string(kMaxFileBytes >> 10) + " KB");
  } else {
    char buf[8192];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        KeepAsItIs("cannot be read (" + Errno() + ")");
      }
      if (n <= 0) break;
      text.append(buf, size_t(n));
    }
  }
  ::close(fd);
  // Text from a failed read is not parsed: cut short, it would look corrupt and a good file would
  // be moved aside.
  if (ok) Parse(text);
}

namespace {

// Why a settings file cannot be used as a whole, in words a player can act
// on; empty when it can.
std::string Problem(const nlohmann::json& j) {
  // The order matters: the later tests need an object, and on a const json, [] with a missing key
  // is undefined, so contains goes first.
  if (!j.is_object()) return "it is not a settings object";
  if (!j.contains("ints") || !j["ints"].is_object()) return "it has no \"ints\" section";
  if (j.contains("strings") && !j["strings"].is_object())
    return "its \"strings\" section is not a list of names";
  return {};
}

}  // namespace

void Settings::Parse(const std::string& text) {
  std::string problem;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
    problem = Problem(j);
  } catch (const nlohmann::json::parse_error& e) {
    // An empty file fails at byte 1, as does a wrong first character, so both share one message.
    problem = e.byte <= 1 ? "it is empty or not JSON"
                          : "it is not valid JSON (it breaks off or goes wrong at byte " +
                                std::to_string(e.byte) + ")";
  }
  if (!problem.empty()) {
    // Moved aside, not written over: a grown-up can still get it back.
    std::string aside = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
      // The bad file still holds the name, so keep_ must be set or the next Save would replace it.
      KeepAsItIs("cannot be used: " + problem + ", and cannot be moved aside (" + ec.message() +
                 ")");
      return;
    }
    LogWarn("settings file " + path_ + " cannot be used: " + problem +
            "; starting with the default settings (the old file is kept as " + aside + ")");
    return;
  }
  // A bad value loses only itself.
  for (auto& [k, v] : j["ints"].items()) {
    // The range is tested before the conversion, which would otherwise narrow silently: 3000000000
    // is dropped, and so is 1.5.
    if (v.is_number_integer() && v >= INT32_MIN && v <= INT32_MAX)
      ints_[k] = v.get<int>();
    else
      LogWarn("settings file " + path_ + ": \"" + k + "\" should be a whole number; it is dropped");
  }
  if (j.contains("strings"))
    for (auto& [k, v] : j["strings"].items()) {
      if (v.is_string())
        strings_[k] = v.get<std::string>();
      else
        LogWarn("settings file " + path_ + ": \"" + k + "\" should be text; it is dropped");
    }
}

bool Settings::Save() const {
  if (path_.empty()) return true;
  if (keep_) return false;  // warned at load: what is there was never read
  nlohmann::json j;
  j["version"] = 1;
  // Set even when there are no integers, because Problem rejects a file without an "ints" object.
  j["ints"] = nlohmann::json::object();
  for (auto& [k, v] : ints_) j["ints"][k] = v;
  j["strings"] = nlohmann::json::object();
  for (auto& [k, v] : strings_) j["strings"][k] = v;
  std::string text = j.dump(2) + "\n";

  std::error_code ec;
  fs::path target(path_);
  // An error here is not checked; it shows up when the temporary file cannot be opened.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The temporary file sits beside the target because rename can only replace a file within one
  // file system.
  std::string tmp = path_ + TempSuffix();
  // O_EXCL refuses a name that already exists, and 0600 lets only the owner read or write the
  // file.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogWarn("cannot write settings file " + tmp + ": " + Errno());
    return false;
  }
  // On disk before it takes the settings' name, so a crash leaves old or new.
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // close comes first in the expression so that it runs even after a failed write, and its own
  // error counts too.
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(tmp.c_str(), path_.c_str()) != 0) {
    LogWarn("cannot replace settings file " + path_ + ": " + Errno());
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open or sync the folder is not reported, as the new file is already in place.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

bool Settings::HasKey(std::string_view key) const {
  // Looks at integers only; a key that holds a string reports false.
  return ints_.find(key) != ints_.end();
}

void Settings::SetInt(std::string_view key, int value) {
  auto it = ints_.find(key);
  // An unchanged value costs no disk write.
  if (it != ints_.end() && it->second == value) return;
  ints_[std::string(key)] = value;
  // The result is ignored: if saving fails, the new value still holds in memory for this run.
  Save();
}

std::string Settings::GetString(std::string_view key) const {
  // A stored string wins even when it is empty, so it can blank out a default.
  if (auto it = strings_.find(key); it != strings_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  if (auto it = ShippedDefaults().find(key); it != ShippedDefaults().end()) return it->second;
  return {};
}

std::map<std::string, std::string, std::less<>>& Settings::ShippedDefaults() {
  // Built on first use, so it is ready even if ShipDefaultString runs during another source file's
  // static initialisation.
  static std::map<std::string, std::string, std::less<>> shipped;
  return shipped;
}

bool Settings::ShipDefaultString(std::string_view key, std::string value) {
  ShippedDefaults()[std::string(key)] = std::move(value);
  return true;
}

void Settings::SetString(std::string_view key, std::string value) {
  strings_[std::string(key)] = std::move(value);
  Save();
}

void Settings::SetDefaultString(std::string_view key, std::string value) {
  // Not saved: Save writes only strings_, so a default never ends up in the file as if it had been
  // chosen.
  defaults_[std::string(key)] = std::move(value);
}

}  // namespace dk
