// Settings: the persistent named integers and the string settings (link
// addresses, the application identifier), kept in one JSON file that is
// rewritten atomically whenever a value changes. A missing or corrupt file
// gives defaults and a warning, never a crash.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dk {

class Settings {
 public:
  // An empty path keeps everything in memory (tests, the monkey).
  explicit Settings(std::string path = {});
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
  bool Save() const;

 private:
  static std::map<std::string, std::string, std::less<>>& ShippedDefaults();
  void Load();
  std::string path_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> strings_, defaults_;
};

}  // namespace dk
