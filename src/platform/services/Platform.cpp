#include "platform/services/Platform.hpp"

#include <utility>

#include "platform/base/Log.hpp"
#include "platform/services/Settings.hpp"

namespace dk {

std::string ParentalGateQuestion::Text() const {
  return "What is " + std::to_string(a) + " + " + std::to_string(b) + "?";
}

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
  NextQuestion();
  return true;
}

bool PlatformServices::RequestOpenLink(std::string_view key) {
  std::string url = Settings::Current().GetString(key);
  if (url.empty()) {
    LogWarn("no link address in setting \"" + std::string(key) + "\"");
    return false;
  }
  return RequestOpenUrl(url);
}

void PlatformServices::NextQuestion() {
  // Sums a reader can do at a glance; not a secret, only a speed bump for small children.
  auto next = [this](int lo, int hi) {
    questionSeed_ = questionSeed_ * 1103515245u + 12345u;
    return lo + int((questionSeed_ >> 16) % uint32_t(hi - lo + 1));
  };
  question_.a = next(3, 9);
  question_.b = next(2, 8);
  int s = question_.answer();
  question_.choices = {s, s + 1, s - 2};
  for (int i = 2; i > 0; --i)
    std::swap(question_.choices[size_t(i)], question_.choices[size_t(next(0, i))]);
}

bool PlatformServices::AnswerParentalGate(int answer, float heldSeconds) {
  if (pendingUrl_.empty()) return false;
  if (heldSeconds < kGateHoldSeconds || answer != question_.answer()) {
    LogInfo("parental gate not passed");
    pendingUrl_.clear();
    return false;
  }
  PassParentalGate();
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
