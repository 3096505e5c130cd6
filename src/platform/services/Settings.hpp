// Settings: the persistent named integers and the string settings (link
// addresses, the application identifier), kept in one JSON file that is
// written whenever a value changes. A write applies only the keys this run
// changed to the file as it is on disk at that moment, under a lock, so
// running copies keep each other's changes, and counters count every
// increment (SettingsFile.hpp has the file's side). A missing file gives
// defaults. Nothing is lost to a bad read: a bad value loses only itself, a
// corrupt file is moved aside (with a warning), and one that cannot be read
// at all (no permission, not a regular file, over 1 MB) is warned about and
// left alone for the run, whose changes then stay in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/SettingsFile.hpp"

namespace dk {

class Settings {
 public:
  // An empty path keeps everything in memory (tests, the monkey).
  // `sync` Scratch: the file lives in a folder thrown away after the run
  // (the bot's), so writes skip waiting for the disk.
  explicit Settings(std::string path = {}, SettingsSync sync = SettingsSync::Durable);
  ~Settings();  // writes what is still waiting
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  static std::string DefaultPath();  // $XDG_CONFIG_HOME/dessert-kitchen/settings.json
  static Settings& Current();        // the running host's settings; asserts that one runs

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  // Adds `delta` to the value on disk at the time of the write (0 when it
  // has none), so that no copy's count is lost; saturates at the int range.
  // Returns the new value.
  int AddInt(std::string_view key, int delta);
  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key) const;  // the stored value or its default
  void SetString(std::string_view key, std::string value);
  // Defaults for string settings the game ships with (they are not written).
  void SetDefaultString(std::string_view key, std::string value);
  // A default every settings store of this process starts with (the game's
  // shipped addresses); call before the first host is made.
  static bool ShipDefaultString(std::string_view key, std::string value);

  const std::string& path() const { return path_; }
  // Writes this run's unwritten changes (true when there are none). False
  // when nothing was written (the file is being kept, or the write failed):
  // the changes then wait for the next write.
  bool Save();
  static constexpr long kMaxFileBytes = 1 << 20;

 private:
  static std::map<std::string, std::string, std::less<>>& ShippedDefaults();
  void Load();
  void KeepAsItIs(const std::string& why);
  struct IntChange {
    bool add = false;  // a delta to the value on disk, else the value to store
    int64_t value = 0;
  };
  std::string path_;
  SettingsSync sync_;
  bool keep_ = false;  // what is at path_ was not read; never write over it
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> strings_, defaults_;
  // This run's changes not yet written.
  std::map<std::string, IntChange, std::less<>> intChanges_;
  std::map<std::string, std::string, std::less<>> stringChanges_;
};

}  // namespace dk
