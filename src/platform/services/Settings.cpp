#include "platform/services/Settings.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.hpp"

namespace dk {

namespace fs = std::filesystem;

namespace {
Settings* g_settings = nullptr;
}

Settings::Settings(std::string path) : path_(std::move(path)) {
  Load();
}

std::string Settings::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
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

namespace {

// Why a settings file cannot be used, in words a player can act on; empty
// when it is fine.
std::string Problem(const nlohmann::json& j) {
  if (!j.is_object()) return "it is not a settings object";
  if (!j.contains("ints") || !j["ints"].is_object()) return "it has no \"ints\" section";
  for (auto& [k, v] : j["ints"].items())
    if (!v.is_number_integer() || v.get<int64_t>() != v.get<int>())
      return "\"" + k + "\" should be a whole number";
  if (j.contains("strings")) {
    if (!j["strings"].is_object()) return "its \"strings\" section is not a list of names";
    for (auto& [k, v] : j["strings"].items())
      if (!v.is_string()) return "\"" + k + "\" should be text";
  }
  return {};
}

}  // namespace

void Settings::Load() {
  if (path_.empty()) return;
  std::ifstream in(path_);
  if (!in) return;  // first run: defaults
  std::string problem;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
    problem = Problem(j);
  } catch (const nlohmann::json::parse_error& e) {
    problem = e.byte <= 1 ? "it is empty or not JSON"
                          : "it is not valid JSON (it breaks off or goes wrong at byte " +
                                std::to_string(e.byte) + ")";
  }
  if (!problem.empty()) {
    LogWarn("settings file " + path_ + " cannot be used: " + problem +
            "; starting with the default settings");
    return;
  }
  for (auto& [k, v] : j["ints"].items()) ints_[k] = v.get<int>();
  if (j.contains("strings"))
    for (auto& [k, v] : j["strings"].items()) strings_[k] = v.get<std::string>();
}

bool Settings::Save() const {
  if (path_.empty()) return true;
  nlohmann::json j;
  j["version"] = 1;
  j["ints"] = nlohmann::json::object();
  for (auto& [k, v] : ints_) j["ints"][k] = v;
  j["strings"] = nlohmann::json::object();
  for (auto& [k, v] : strings_) j["strings"][k] = v;
  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path tmp = target;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(2) << "\n";
    if (!out.flush()) {
      LogWarn("cannot write settings file " + tmp.string());
      return false;
    }
  }
  fs::rename(tmp, target, ec);  // atomic on one file system
  if (ec) {
    LogWarn("cannot replace settings file " + path_ + ": " + ec.message());
    return false;
  }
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
  if (it != ints_.end() && it->second == value) return;
  ints_[std::string(key)] = value;
  Save();
}

std::string Settings::GetString(std::string_view key) const {
  if (auto it = strings_.find(key); it != strings_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  if (auto it = ShippedDefaults().find(key); it != ShippedDefaults().end()) return it->second;
  return {};
}

std::map<std::string, std::string, std::less<>>& Settings::ShippedDefaults() {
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
  defaults_[std::string(key)] = std::move(value);
}

}  // namespace dk
