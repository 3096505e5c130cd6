// Outbound links: their settings keys, the shipped defaults (placeholders,
// replaced per release through the settings file), the store page of this
// application, and opening a link behind the parental gate.
#pragma once

#include <string>
#include <string_view>

namespace dk::game {

inline constexpr const char* kLinkPrivacy = "link.privacy";
inline constexpr const char* kLinkPublisher = "link.publisher";  // the publisher's store page
inline constexpr const char* kLinkSocial1 = "link.social.1";
inline constexpr const char* kLinkSocial2 = "link.social.2";
inline constexpr const char* kStoreHost = "link.store.host";
inline constexpr const char* kAppId = "app.id";

// Percent-encodes everything outside the URL-safe letters, digits and "-._~".
std::string UrlEncode(std::string_view s);
// https://<store host>/store/apps/details?id=<application identifier>, or
// "" when the store host setting is not a host name.
std::string StoreAppDetailsUrl();
// Asks to open the address stored under `key` (https only, behind the gate).
void OpenLink(std::string_view key);
// Asks to open StoreAppDetailsUrl (a warning instead when it is "").
void OpenStorePage();

}  // namespace dk::game
