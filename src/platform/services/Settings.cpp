/*
 * Keeps two views: the values this run sees, and the queue of its changes not yet on disk. A
 * setter updates both and calls Save, which replays the queue onto the file's present content and
 * adopts the merged result as the new view. If that fails the queue stays for the next Save, at
 * the latest the destructor's. Load runs first and decides whether the file may be written at all.
 */
#include "platform/services/Settings.hpp"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Context.hpp"
#include "platform/base/Log.hpp"
#include "platform/services/SettingsFile.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {
// Deltas waiting to be written are kept within this, so adding them cannot overflow.
constexpr int64_t kDeltaBound = int64_t(1) << 33;

int Saturated(int64_t v) {
  return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}
}  // namespace

Settings::Settings(std::string path, SettingsSync sync) : path_(std::move(path)), sync_(sync) {
  Load();
}

Settings::~Settings() {
  if (!intChanges_.empty() || !stringChanges_.empty()) Save();  // one more try
}

std::string Settings::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CONFIG_HOME counts as unset. Without HOME the path starts at the working
  // directory.
  fs::path base = (xdg && *xdg) ? fs::path(xdg) : fs::path(home ? home : ".") / ".config";
  return (base / "dessert-kitchen" / "settings.json").string();
}

Settings& Settings::Current() {
  Context* c = CurrentContext();
  assert(c && c->settings && "Settings::Current() outside a host");
  return *c->settings;
}

void Settings::KeepAsItIs(const std::string& why) {
  keep_ = true;
  LogWarn("settings file " + Named(path_) + " " + why +
          "; using defaults for this run and leaving the file as it is");
}

void Settings::Load() {
  if (path_.empty()) return;
  // Links are followed first, so leftover temporary files are looked for beside the real file,
  // where Save writes them.
  std::string target = SettingsTarget(path_);
  RemoveStaleSettingsTemps(target);
  SettingsData d;
  std::string why;
  SettingsRead r = ReadSettingsFile(target, d, why);
  if (r == SettingsRead::Unreadable) KeepAsItIs(why);
  ints_ = std::move(d.ints);
  strings_ = std::move(d.strings);
}

bool Settings::Save() {
  // Here the maps are the only store, so the queued changes count as done.
  if (path_.empty()) {
    intChanges_.clear();
    stringChanges_.clear();
    return true;
  }
  if (keep_) return false;  // warned at load: what is there was never read
  if (intChanges_.empty() && stringChanges_.empty()) return true;
  SettingsData merged;
  bool written = UpdateSettingsFile(
      SettingsTarget(path_),
      [&](SettingsData& d, SettingsRead r) {
        if (r == SettingsRead::MovedAside) {
          // What this run last knew, its changes included, mends the file.
          d = {ints_, strings_};
          return;
        }
        // A delta is added to what the disk holds now: if this run counted from 5 to 6 while
        // another copy wrote 7, the result is 8. A set value replaces the number on disk.
        for (auto& [k, c] : intChanges_) {
          auto it = d.ints.find(k);
          d.ints[k] = c.add ? Saturated(int64_t(it == d.ints.end() ? 0 : it->second) + c.value)
                            : int(c.value);
        }
        for (auto& [k, v] : stringChanges_) d.strings[k] = v;
      },
      merged, sync_);
  if (!written) return false;
  // The file as it now is, other copies' changes included.
  ints_ = std::move(merged.ints);
  strings_ = std::move(merged.strings);
  intChanges_.clear();
  stringChanges_.clear();
  return true;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

bool Settings::HasKey(std::string_view key) const {
  return ints_.find(key) != ints_.end();
}

void Settings::SetInt(std::string_view key, int value) {
  auto it = ints_.find(key);
  // An unchanged value costs no write. The comparison is with this run's view, not with the disk.
  if (it != ints_.end() && it->second == value) return;
  ints_[std::string(key)] = value;
  // Also replaces a queued delta, since additions made before a set no longer matter.
  intChanges_[std::string(key)] = {false, value};
  Save();
}

int Settings::AddInt(std::string_view key, int delta) {
  ints_[std::string(key)] = Saturated(int64_t(GetInt(key)) + delta);
  // An entry already queued keeps its type: a waiting set of 5 plus a delta of 2 becomes a set of
  // 7, not an addition.
  auto it = intChanges_.try_emplace(std::string(key), IntChange{true, 0}).first;
  // Deltas add up until written, bounded so that they cannot overflow either.
  it->second.value = std::clamp<int64_t>(it->second.value + delta, -kDeltaBound, kDeltaBound);
  // Save narrows a set value to int without a check, so it has to be in range already.
  if (!it->second.add) it->second.value = Saturated(it->second.value);
  Save();
  // Read again because Save may have brought in other copies' counts, making the result larger or
  // smaller than the local sum.
  return GetInt(key);
}

std::string Settings::GetString(std::string_view key) const {
  // Presence decides, not content: a stored empty string still hides both levels of defaults.
  if (auto it = strings_.find(key); it != strings_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  if (auto it = ShippedDefaults().find(key); it != ShippedDefaults().end()) return it->second;
  return {};
}

std::map<std::string, std::string, std::less<>>& Settings::ShippedDefaults() {
  // Built on first use, so defaults can be shipped even while other static objects are still being
  // initialised.
  static std::map<std::string, std::string, std::less<>> shipped;
  return shipped;
}

bool Settings::ShipDefaultString(std::string_view key, std::string value) {
  ShippedDefaults()[std::string(key)] = std::move(value);
  return true;
}

void Settings::SetString(std::string_view key, std::string value) {
  strings_[std::string(key)] = value;
  // Queued without comparing, so storing the same text again still writes the file, unlike SetInt.
  stringChanges_[std::string(key)] = std::move(value);
  Save();
}

void Settings::SetDefaultString(std::string_view key, std::string value) {
  defaults_[std::string(key)] = std::move(value);
}

}  // namespace dk
