#include "platform/services/SettingsFile.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SettingsText.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {

std::string Errno() {
  return std::strerror(errno);
}

}  // namespace

std::string Named(const std::string& path) {
  return ShownText(path, kContentErrorCap);
}

namespace {

fs::path FolderOf(const fs::path& p) {
  return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

// Writes all of `text` to `fd`, across short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// "settings.json.tmp-<pid>-<n>-<random>": one of its own for every write of
// every process, so no writer can rename another's half-written file.
std::string TempSuffix() {
  static std::atomic<uint64_t> counter{0};
  static const uint32_t salt = std::random_device{}();
  return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
         std::to_string(salt);
}

// Why a settings file cannot be used as a whole, in words a player can act
// on; empty when its shape is fine (single bad values are dropped one by one).
std::string Problem(std::string text, nlohmann::json& j) {
  MendSettingsText(text);
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return e.byte <= 1 ? "it is empty or not JSON"
                       : "it is not valid JSON (it breaks off or goes wrong at byte " +
                             std::to_string(e.byte) + ")";
  } catch (const nlohmann::json::exception&) {
    return "it is not valid JSON";
  }
  if (!j.is_object()) return "it is not a settings object";
  if (!j.contains("ints") || !j["ints"].is_object()) return "it has no \"ints\" section";
  if (j.contains("strings") && !j["strings"].is_object())
    return "its \"strings\" section is not a list of names";
  return {};
}

SettingsRead Convert(const std::string& target, const std::string& text, SettingsData& out,
                     std::string& why) {
  nlohmann::json j;
  std::string problem = Problem(text, j);
  if (!problem.empty()) {
    // Moved aside, not written over: a grown-up can still get it back.
    std::string aside = target + ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(target, aside, ec);
    if (ec) {
      why = "cannot be used (" + problem + ") nor moved aside (" + ec.message() + ")";
      return SettingsRead::Unreadable;
    }
    LogWarn("settings file " + Named(target) + " cannot be used: " + problem +
            "; starting with the default settings (the old file is kept as " + Named(aside) + ")");
    return SettingsRead::MovedAside;
  }
  // A bad value loses only itself.
  auto badName = [&](const std::string& k) {
    if (IsMendedName(k))
      LogWarn("settings file " + Named(target) + ": a name that is not valid text is dropped");
    return IsMendedName(k);
  };
  for (auto& [k, v] : j["ints"].items()) {
    if (badName(k)) continue;
    if (v.is_number_integer() && v >= INT32_MIN && v <= INT32_MAX)
      out.ints[k] = v.get<int>();
    else
      LogWarn("settings file " + Named(target) + ": " + Quoted(k) +
              " should be a whole number; it is dropped");
  }
  if (j.contains("strings"))
    for (auto& [k, v] : j["strings"].items()) {
      if (badName(k)) continue;
      if (v.is_string())
        out.strings[k] = v.get<std::string>();
      else
        LogWarn("settings file " + Named(target) + ": " + Quoted(k) +
                " should be text; it is dropped");
    }
  return SettingsRead::Read;
}

SettingsRead ReadText(const std::string& target, std::string& text, std::string& why) {
  // Non-blocking, so a FIFO at the path cannot stall start-up; it is refused below.
  int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return SettingsRead::Missing;
    why = "cannot be opened (" + Errno() + ")";
    return SettingsRead::Unreadable;
  }
  SettingsRead result = SettingsRead::Read;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = "cannot be read (" + Errno() + ")";
    result = SettingsRead::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "is not a regular file";
    result = SettingsRead::Unreadable;
  } else if (st.st_size > Settings::kMaxFileBytes) {
    why = "is larger than " + std::to_string(Settings::kMaxFileBytes >> 10) + " KB";
    result = SettingsRead::Unreadable;
  } else {
    char buf[8192];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = "cannot be read (" + Errno() + ")";
        result = SettingsRead::Unreadable;
      }
      if (n <= 0) break;
      text.append(buf, size_t(n));
    }
  }
  ::close(fd);
  return result;
}

// The exclusive lock of one read-change-write, on "<target>.lock". The lock
// file stays: removing it would let two writers lock two different files.
class WriteLock {
 public:
  explicit WriteLock(const std::string& target) {
    std::string path = target + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) {
      why_ = Named(path) + " cannot be opened (" + Errno() + ")";
      return;
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettingsLockWaitMs);
    // Polled, so a copy that hangs while holding it cannot hang this one.
    for (int pause = 1;; pause = std::min(pause * 2, 20)) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) {
        why_ = Named(path) + " cannot be locked (" + Errno() + ")";
        return;
      }
      if (std::chrono::steady_clock::now() > until) {
        why_ = "another copy of the game has held " + Named(path) + " for " +
               std::to_string(kSettingsLockWaitMs / 1000) + " s";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
  }
  ~WriteLock() {
    if (fd_ >= 0) ::close(fd_);  // and with it the lock
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool held() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  std::string why_;
};

std::string Serialise(const SettingsData& d) {
  nlohmann::json j;
  j["version"] = 1;
  j["ints"] = nlohmann::json::object();
  for (auto& [k, v] : d.ints) j["ints"][k] = v;
  j["strings"] = nlohmann::json::object();
  for (auto& [k, v] : d.strings) j["strings"][k] = v;
  // Text that is not UTF-8 is stored mended rather than failing the write.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteAtomically(const std::string& target, const std::string& text, bool durable) {
  std::string tmp = target + TempSuffix();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogWarn("cannot write settings file " + Named(tmp) + ": " + Errno());
    return false;
  }
  // On disk before it takes the settings' name, so a crash leaves old or new.
  bool written = WriteAll(fd, text) && (!durable || ::fsync(fd) == 0);
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(tmp.c_str(), target.c_str()) != 0) {
    LogWarn("cannot replace settings file " + Named(target) + ": " + Errno());
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  if (!durable) return true;
  int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

std::string SettingsTarget(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  // As many hops as the system follows; past that, opening the path fails anyway.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    fs::path next = fs::read_symlink(p, ec);
    if (ec) break;
    p = next.is_absolute() ? next : FolderOf(p) / next;
  }
  return p.string();
}

SettingsRead ReadSettingsFile(const std::string& target, SettingsData& out, std::string& why) {
  try {
    std::string text;
    SettingsRead r = ReadText(target, text, why);
    return r == SettingsRead::Read ? Convert(target, text, out, why) : r;
  } catch (const std::exception& e) {
    out = {};
    why = std::string("cannot be read (") + e.what() + ")";
    return SettingsRead::Unreadable;
  }
}

bool UpdateSettingsFile(const std::string& target,
                        const std::function<void(SettingsData&, SettingsRead)>& change,
                        SettingsData& merged, SettingsSync sync) {
  std::error_code ec;
  fs::create_directories(FolderOf(target), ec);
  WriteLock lock(target);
  if (!lock.held()) {
    LogWarn("settings file " + Named(target) + " not written: " + lock.why() +
            "; the change is kept for this run");
    return false;
  }
  SettingsData disk;
  std::string why;
  SettingsRead r = ReadSettingsFile(target, disk, why);
  if (r == SettingsRead::Unreadable) {
    LogWarn("settings file " + Named(target) + " " + why +
            "; it is left as it is and the change is kept for this run");
    return false;
  }
  change(disk, r);
  if (!WriteAtomically(target, Serialise(disk), sync == SettingsSync::Durable)) return false;
  merged = std::move(disk);
  return true;
}

void RemoveStaleSettingsTemps(const std::string& target) {
  std::error_code ec;
  fs::path t(target);
  const std::string prefix = t.filename().string() + ".tmp-";
  try {
    for (auto& e : fs::directory_iterator(FolderOf(t), ec)) {
      std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
    }
  } catch (const fs::filesystem_error&) {
    // A folder that cannot be listed to the end keeps its leftovers.
  }
}

}  // namespace dk
