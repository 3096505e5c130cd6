// Platform services: opening outbound links, the application identifier and
// quitting. Links are https only and wait behind a parental gate: a grown-up
// holds the gate's button for two seconds, then answers a simple sum; only
// then does the link leave the game (through `opener`, never a shell).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dk {

struct ParentalGateQuestion {
  int a = 0, b = 0;
  std::array<int, 3> choices{};  // the answer and two near misses, shuffled
  int answer() const { return a + b; }
  std::string Text() const;  // "What is 4 + 5?"
};

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // Asks to open `url`. Refused (and logged) unless it is a plain https
  // address. The request then waits for the parental gate.
  virtual bool RequestOpenUrl(const std::string& url);
  // The address stored under the settings key `key`.
  bool RequestOpenLink(std::string_view key);
  bool GatePending() const { return !pendingUrl_.empty(); }
  const std::string& PendingUrl() const { return pendingUrl_; }
  const ParentalGateQuestion& GateQuestion() const { return question_; }

  static constexpr float kGateHoldSeconds = 2;
  // The gate's answer: `heldSeconds` is how long the hold button was held.
  // Right (held long enough, right sum) opens the link; wrong closes the gate.
  bool AnswerParentalGate(int answer, float heldSeconds);
  // As if a grown-up passed the gate (tests, the bot).
  void PassParentalGate();
  void CancelParentalGate() { pendingUrl_.clear(); }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // The desktop backend opens links through this (SDL_OpenURL, no shell).
  std::function<void(const std::string&)> opener;

  // The "app.id" setting.
  std::string ApplicationIdentifier() const;

  virtual void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  static bool IsSafeHttpsUrl(const std::string& url);

 private:
  void NextQuestion();
  std::string pendingUrl_;
  ParentalGateQuestion question_;
  uint32_t questionSeed_ = 7;
  std::vector<std::string> opened_;
  bool quitRequested_ = false;
};

}  // namespace dk
