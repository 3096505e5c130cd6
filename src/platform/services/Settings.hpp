// Settings: the persistent named integers and the string settings (link
// addresses, the application identifier), kept in one JSON file that is
// rewritten whenever a value changes: through a temporary file of its own
// per write, synced, then renamed, so running copies never see half a file.
// A missing file gives defaults. Nothing is lost to a bad read: a corrupt
// file is moved aside (with a warning), and one that cannot be read at all
// (no permission, not a regular file, over 1 MB) is warned about and left
// alone for the run, whose changes then stay in memory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dk {

class Settings {
 public:
  // An empty path keeps everything in memory (tests, the monkey).
  explicit Settings(std::string path = {});
  ~Settings();  // settings that go stop being current
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  static std::string DefaultPath();  // $XDG_CONFIG_HOME/dessert-kitchen/settings.json
  static Settings& Current();
  void MakeCurrent();

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key) const;  // the stored value or its default
  void SetString(std::string_view key, std::string value);
  // Defaults for string settings the game ships with (they are not written).
  void SetDefaultString(std::string_view key, std::string value);
  // A default every settings store of this process starts with (the game's
  // shipped addresses); call before the first host is made.
  static bool ShipDefaultString(std::string_view key, std::string value);

  const std::string& path() const { return path_; }
  // False when nothing was written (the file is being kept, or a write failed).
  bool Save() const;
  static constexpr long kMaxFileBytes = 1 << 20;

 private:
  static std::map<std::string, std::string, std::less<>>& ShippedDefaults();
  void Load();
  void Parse(const std::string& text);
  void KeepAsItIs(const std::string& why);
  std::string path_;
  bool keep_ = false;  // what is at path_ was not read; never write over it
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> strings_, defaults_;
};

}  // namespace dk
