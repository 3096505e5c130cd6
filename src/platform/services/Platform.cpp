#include "platform/services/Platform.hpp"

#include "platform/host/Log.hpp"
#include "platform/services/Settings.hpp"

namespace dk {

bool PlatformServices::IsSafeHttpsUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == '"' || c == '\'' || c == '\\' || c == '`' || c >= 0x7f) return false;
  return true;
}

bool PlatformServices::RequestOpenUrl(const std::string& url) {
  if (!IsSafeHttpsUrl(url)) {
    LogWarn("refused to open a link that is not a plain https address");
    return false;
  }
  pendingUrl_ = url;
  return true;
}

void PlatformServices::PassParentalGate() {
  if (pendingUrl_.empty()) return;
  std::string url = std::move(pendingUrl_);
  pendingUrl_.clear();
  opened_.push_back(url);
  if (opener) opener(url);
}

std::string PlatformServices::ApplicationIdentifier() const {
  return Settings::Current().GetString("app.id");
}

}  // namespace dk
