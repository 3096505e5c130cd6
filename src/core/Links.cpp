/*
 * Supplies default link settings to each host and turns setting keys into requests to the platform
 * to open a page. OpenLink passes on only the key, while the store page's address is built here
 * from the host and app id settings.
 */
#include "core/Links.hpp"

#include <cstdio>

#include "platform/host/Host.hpp"

namespace dk::game {

namespace {

// Every host starts with placeholder addresses; a release sets real ones.
void InstallDefaults(Host& host) {
  Settings& s = host.settings();
  s.SetDefaultString(kLinkPrivacy, "https://example.org/dessert-kitchen/privacy");
  s.SetDefaultString(kLinkPublisher, "https://store.example.org/store/apps/developer?id=example");
  s.SetDefaultString(kLinkSocial1, "https://social.example.org/dessert-kitchen");
  s.SetDefaultString(kLinkSocial2, "https://video.example.org/dessert-kitchen");
  s.SetDefaultString(kStoreHost, "store.example.org");
  s.SetDefaultString(kAppId, "org.example.dessertkitchen");
}
// The constant exists for its initializer, which registers InstallDefaults during static
// initialization.
[[maybe_unused]] const bool kInstalled = RegisterHostModule(5, InstallDefaults);

bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEncode(std::string_view s) {
  std::string out;
  // Bytes are read as unsigned so that those above 127 give two hex digits: a space becomes %20,
  // and a UTF-8 é becomes %C3%A9.
  for (unsigned char c : s) {
    if (Unreserved(c)) {
      out += char(c);
    } else {
      // Room for the percent sign, two digits and the terminating zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string StoreAppDetailsUrl() {
  Settings& s = Settings::Current();
  return "https://" + s.GetString(kStoreHost) +
         "/store/apps/details?id=" + UrlEncode(s.GetString(kAppId));
}

void OpenLink(std::string_view key) {
  Host::Current().platform().RequestOpenLink(key);
}

void OpenStorePage() {
  Host::Current().platform().RequestOpenUrl(StoreAppDetailsUrl());
}

}  // namespace dk::game
