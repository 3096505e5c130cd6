// Platform services: opening outbound links (https only, addresses that come
// from settings, behind a parental gate), the application identifier and
// quitting. In-process; tests inspect what was asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dk {

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // Asks to open `url`. Refused (and logged) unless it is an https address.
  // The request waits for the parental gate; PassParentalGate() opens it.
  virtual bool RequestOpenUrl(const std::string& url);
  bool GatePending() const { return !pendingUrl_.empty(); }
  const std::string& PendingUrl() const { return pendingUrl_; }
  void PassParentalGate();
  void CancelParentalGate() { pendingUrl_.clear(); }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // The desktop backend opens links through this (SDL_OpenURL, no shell).
  std::function<void(const std::string&)> opener;

  std::string ApplicationIdentifier() const;

  virtual void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  static bool IsSafeHttpsUrl(const std::string& url);

 private:
  std::string pendingUrl_;
  std::vector<std::string> opened_;
  bool quitRequested_ = false;
};

}  // namespace dk
