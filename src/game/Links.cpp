/*
 * Builds the application's store address from two settings and passes link requests to the
 * platform. OpenLink hands over a settings key, while OpenStorePage hands over a finished address
 * from StoreAppDetailsUrl. An empty address means that the host setting was rejected, and then
 * nothing is requested.
 */
#include "game/Links.hpp"

#include <cstdio>

#include "platform/content/ContentError.hpp"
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
  // Works on bytes, not characters: "é" in UTF-8 is C3 A9 and becomes "%C3%A9". The unsigned type
  // keeps bytes above 7F positive, so each prints as two digits.
  for (unsigned char c : s) {
    if (Unreserved(c)) {
      out += char(c);
    } else {
      // Holds the percent sign, two hex digits and the terminator: a space gives "%20".
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string StoreAppDetailsUrl() {
  Settings& s = Settings::Current();
  std::string host = s.GetString(kStoreHost);
  // Checked alone: "store.example.org@evil.example" must not become the user part.
  if (!PlatformServices::IsHostName(host)) return {};
  return "https://" + host + "/store/apps/details?id=" + UrlEncode(s.GetString(kAppId));
}

void OpenLink(std::string_view key) {
  Host::Current().platform().RequestOpenLink(key);
}

void OpenStorePage() {
  std::string url = StoreAppDetailsUrl();
  if (url.empty()) {
    // Quotes the rejected value, so that the settings entry can be corrected from the log.
    LogWarn("the store host setting " + Quoted(Settings::Current().GetString(kStoreHost)) +
            " is not a host name; the store page stays closed");
    return;
  }
  Host::Current().platform().RequestOpenUrl(url);
}

}  // namespace dk::game
