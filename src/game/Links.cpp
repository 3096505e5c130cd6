#include "game/Links.hpp"

#include <cstdio>

#include "platform/host/Host.hpp"

namespace dk::game {

namespace {

// Placeholder addresses until a release sets real ones in the settings file.
[[maybe_unused]] const bool kDefaults =
    Settings::ShipDefaultString(kLinkPrivacy, "https://example.org/dessert-kitchen/privacy") &&
    Settings::ShipDefaultString(kLinkPublisher,
                                "https://store.example.org/store/apps/developer?id=example") &&
    Settings::ShipDefaultString(kLinkSocial1, "https://social.example.org/dessert-kitchen") &&
    Settings::ShipDefaultString(kLinkSocial2, "https://video.example.org/dessert-kitchen") &&
    Settings::ShipDefaultString(kStoreHost, "store.example.org") &&
    Settings::ShipDefaultString(kAppId, "org.example.dessertkitchen");

bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEncode(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (Unreserved(c)) {
      out += char(c);
    } else {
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
