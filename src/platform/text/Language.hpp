// Language: the text catalogues (content/lang/CODE.json, one flat object of
// key -> text per language, listed in content/lang/languages.json) and the
// language the game speaks. Every text a child or a parent reads comes from
// here; a key missing in a catalogue falls back to English, then to the key
// itself, warned once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dk {

class Language {
 public:
  // Reads the list in <contentDir>/lang/languages.json. Each catalogue is
  // read when a text of it is first asked for (a game speaks one or two of
  // them); a missing or bad one is warned about then and left out (English
  // texts then show as their keys).
  void Load(const std::string& contentDir);
  // The shipped codes in menu order ("en" first).
  const std::vector<std::string>& Codes() const { return codes_; }
  bool Ships(std::string_view code) const;
  // Picks the first of `wanted` that matches a shipped code (exactly, or by
  // its language part: "es-MX" and "es_ES.UTF-8" give "es", "zh" or
  // "zh-CN" give "zh-Hans", "pt" gives "pt-BR"); "en" when none does.
  std::string Match(const std::vector<std::string>& wanted) const;
  void Select(const std::string& code);  // asserts nothing; unknown codes give "en"
  const std::string& code() const { return code_; }
  bool RightToLeft() const;  // the language is written right to left

  // The text of `key` in the current language.
  std::string Text(std::string_view key) const;
  // The text of `key` in language `code`, or nullptr when that catalogue lacks it.
  const std::string* Find(const std::string& code, std::string_view key) const;
  // Every key of a catalogue (the lint test compares them).
  std::vector<std::string> Keys(const std::string& code) const;

 private:
  using Catalogue = std::map<std::string, std::string, std::less<>>;
  // The catalogue of a shipped `code`, read on first use; null when it is
  // not shipped or could not be read.
  const Catalogue* CatalogueOf(std::string_view code) const;
  std::vector<std::string> codes_;
  std::string dir_;
  mutable std::map<std::string, Catalogue, std::less<>> catalogues_;
  mutable std::map<std::string, bool, std::less<>> read_;  // tried, by code
  std::string code_ = "en";
  mutable std::map<std::string, bool, std::less<>> warned_;
};

// The preferred languages of the system, most wanted first. The desktop and
// web shells install theirs; the default reads LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG.
using PreferredLocalesFn = std::vector<std::string> (*)();
void SetPreferredLocalesSource(PreferredLocalesFn fn);
std::vector<std::string> PreferredLocales();

// The running host's text for `key` (the key itself without a host).
std::string Tr(std::string_view key);
// Tr(key) with "{0}", "{1}"... replaced by `args`.
std::string Trf(std::string_view key, const std::vector<std::string>& args);

}  // namespace dk
