// SettingsFile: the settings' file on disk. Reading is tolerant (a bad value
// loses only itself; a file that cannot be used as a whole is moved aside),
// writing goes through a temporary file of its own, synced and renamed, and
// every read-change-write of running copies is serialised by a lock on a
// file beside it, so their changes compose instead of replacing each other.
// A settings path that is a symbolic link is written through to its target.
// The one exception to the sync: the bot's settings in a folder it throws
// away (SettingsSync::Scratch), where a crash loses nothing worth keeping.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace dk {

struct SettingsData {
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> strings;
};

// Whether a write waits for the disk: always, but for a throw-away folder.
enum class SettingsSync { Durable, Scratch };

enum class SettingsRead {
  Read,        // `out` holds what the file held (less any dropped values)
  Missing,     // no file: the first run
  MovedAside,  // not usable as a whole; moved aside for a grown-up, with a warning
  Unreadable,  // cannot be read (or moved); `why` says so in plain words
};

// The file a settings path stands for: the path itself, or the end of its
// chain of symbolic links (relative links resolved from their own folder).
std::string SettingsTarget(const std::string& path);

// Reads the settings at `target` into `out`. Values of the wrong kind and
// numbers out of range are dropped with a warning each; never throws.
SettingsRead ReadSettingsFile(const std::string& target, SettingsData& out, std::string& why);

// Under the lock beside `target`: reads the file as it is now, lets `change`
// apply this run's changes to it, and writes the result atomically. `change`
// is given what is on disk (empty when missing or moved aside, together with
// that outcome). False with a warning logged when nothing was written;
// `merged` then is unchanged.
bool UpdateSettingsFile(const std::string& target,
                        const std::function<void(SettingsData&, SettingsRead)>& change,
                        SettingsData& merged, SettingsSync sync = SettingsSync::Durable);

// Removes temporary files beside `target` of writers that were killed.
void RemoveStaleSettingsTemps(const std::string& target);

// A settings path for a message: whole, unless it is absurdly long.
std::string Named(const std::string& path);

// How long a writer waits for another copy's write before giving up.
inline constexpr int kSettingsLockWaitMs = 5000;

}  // namespace dk
