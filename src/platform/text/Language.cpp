/*
 * Chooses the game's language and looks up its texts by key. Load reads only the list of shipped
 * codes; a catalogue is parsed when a lookup first needs it and then cached. Load must come before
 * Select, which checks its code against that list. Tr and Trf reach the current Host's Language,
 * while PreferredLocales supplies the player's wishes in a form Match accepts.
 */
#include "platform/text/Language.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/host/Host.hpp"

namespace dk {

namespace {
constexpr size_t kMaxCatalogueBytes = size_t(1) << 20;

// Malformed JSON throws here; both callers catch it and log a warning.
nlohmann::json ReadJson(const std::string& path) {
  return nlohmann::json::parse(ReadContentBytes(path, kMaxCatalogueBytes));
}

// "es_ES.UTF-8" -> "es-ES"; "C" and "POSIX" say nothing.
std::string Normalise(const std::string& in) {
  // The encoding is cut off before the comparison below, so "C.UTF-8" also ends up empty, and
  // Match skips empty entries.
  std::string s;
  for (char c : in) {
    if (c == '.' || c == '@') break;
    s.push_back(c == '_' ? '-' : c);
  }
  if (s == "C" || s == "POSIX") s.clear();
  return s;
}

// "pt-BR" gives "pt"; a code without '-' is taken whole. The cast is needed because std::tolower
// is undefined for negative char values.
std::string LowerPrefix(const std::string& s) {
  std::string p = s.substr(0, s.find('-'));
  for (char& c : p) c = char(std::tolower(static_cast<unsigned char>(c)));
  return p;
}

std::vector<std::string> EnvLocales() {
  std::vector<std::string> out;
  if (const char* l = std::getenv("LANGUAGE")) {
    std::string s = l;
    size_t start = 0;
    // LANGUAGE is a colon-separated list in order of preference. Empty entries are skipped, and
    // after the last one `start` becomes size + 1, which ends the loop.
    while (start <= s.size()) {
      size_t end = s.find(':', start);
      if (end == std::string::npos) end = s.size();
      if (end > start) out.push_back(s.substr(start, end - start));
      start = end + 1;
    }
  }
  // Only the first of these that is set and not empty counts, and it ranks after the LANGUAGE
  // entries.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) {
      out.emplace_back(v);
      break;
    }
  return out;
}

// Never null: SetPreferredLocalesSource puts EnvLocales back when given null, so PreferredLocales
// can call it unchecked.
PreferredLocalesFn g_locales = &EnvLocales;
}  // namespace

void Language::Load(const std::string& contentDir) {
  codes_.clear();
  catalogues_.clear();
  read_.clear();
  const std::string dir = contentDir + "/lang";
  dir_ = dir;
  if (!ContentPathExists(dir + "/languages.json")) {
    // A content folder without texts (a test fixture): keys show as themselves.
    LogDebug("languages: no " + dir + "/languages.json");
    codes_ = {"en"};
    dir_.clear();  // and no catalogues to read
    return;
  }
  try {
    const nlohmann::json list = ReadJson(dir + "/languages.json");
    for (const auto& c : list.at("languages")) codes_.push_back(c.get<std::string>());
  } catch (const std::exception& e) {
    LogWarn("languages: cannot read " + dir + "/languages.json: " + e.what() +
            "; English keys only");
    // Assigning also discards codes pushed before a bad entry threw. `dir_` stays set, so the
    // English catalogue can still be read.
    codes_ = {"en"};
  }
}

// Null means there is no catalogue to use. A returned pointer must not be kept across Load, which
// clears the cache.
const Language::Catalogue* Language::CatalogueOf(std::string_view code) const {
  if (auto cat = catalogues_.find(code); cat != catalogues_.end()) return &cat->second;
  if (dir_.empty() || read_.count(code) || !Ships(code)) return nullptr;
  const std::string name(code);
  // Marked before parsing, so a broken file is tried and warned about once, not at every lookup,
  // until Load clears the mark.
  read_.emplace(name, true);
  try {
    // Filled locally first: one value that is not a string throws and rejects the whole catalogue,
    // leaving no half-filled one in the cache.
    Catalogue cat;
    const nlohmann::json doc = ReadJson(dir_ + "/" + name + ".json");
    for (const auto& [k, v] : doc.items()) cat.emplace(k, v.get<std::string>());
    return &catalogues_.emplace(name, std::move(cat)).first->second;
  } catch (const std::exception& e) {
    LogWarn("languages: bad catalogue " + dir_ + "/" + name + ".json: " + e.what());
    return nullptr;
  }
}

bool Language::Ships(std::string_view code) const {
  for (const auto& c : codes_)
    if (c == code) return true;
  return false;
}

// Each wish is tried exactly, then by language alone, before the next wish. With "en" and "pt-BR"
// shipped, "pt_PT.UTF-8" becomes "pt-PT" and matches "pt-BR" through "pt", even if "en" is wished
// for next.
std::string Language::Match(const std::vector<std::string>& wanted) const {
  for (const std::string& raw : wanted) {
    const std::string w = Normalise(raw);
    if (w.empty()) continue;
    for (const auto& c : codes_)
      if (c == w) return c;
    const std::string prefix = LowerPrefix(w);
    for (const auto& c : codes_)
      if (LowerPrefix(c) == prefix) return c;
  }
  return "en";
}

void Language::Select(const std::string& code) {
  code_ = Ships(code) ? code : "en";
}

bool Language::RightToLeft() const {
  // Uses Find rather than Text, so a catalogue without this key means left to right, with no
  // warning and no English fallback.
  const std::string* dir = Find(code_, "language.direction");
  return dir && *dir == "rtl";
}

const std::string* Language::Find(const std::string& code, std::string_view key) const {
  const Catalogue* cat = CatalogueOf(code);
  if (!cat) return nullptr;
  auto it = cat->find(key);
  return it == cat->end() ? nullptr : &it->second;
}

std::string Language::Text(std::string_view key) const {
  if (const std::string* t = Find(code_, key)) return *t;
  // Texts may be asked for repeatedly, so a missing key is logged only the first time.
  if (!warned_.count(key)) {
    warned_.emplace(std::string(key), true);
    LogWarn("text \"" + std::string(key) + "\" is missing in the " + code_ + " catalogue");
  }
  if (const std::string* t = Find("en", key)) return *t;
  return std::string(key);
}

std::vector<std::string> Language::Keys(const std::string& code) const {
  std::vector<std::string> out;
  if (const Catalogue* cat = CatalogueOf(code))
    for (const auto& [k, v] : *cat) out.push_back(k);
  return out;
}

void SetPreferredLocalesSource(PreferredLocalesFn fn) {
  g_locales = fn ? fn : &EnvLocales;
}
std::vector<std::string> PreferredLocales() {
  return g_locales();
}

std::string Tr(std::string_view key) {
  Host* h = Host::CurrentOrNull();
  return h ? h->language().Text(key) : std::string(key);
}

std::string Trf(std::string_view key, const std::vector<std::string>& args) {
  std::string s = Tr(key);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string mark(1, '{');  // built a piece at a time: GCC 12 misreads "{" + ... + "}"
    mark += std::to_string(i);
    mark += '}';
    // The search resumes after the inserted text, so an argument that contains its own mark cannot
    // loop forever. "{0} of {1}" with "3" and "10" gives "3 of 10"; marks without an argument stay
    // as they are.
    for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + args[i].size()))
      s.replace(at, mark.size(), args[i]);
  }
  return s;
}

}  // namespace dk
