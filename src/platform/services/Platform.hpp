// Platform services: opening outbound links, the application identifier and
// quitting. Links are plain https addresses of named hosts and wait behind a
// parental gate: a grown-up holds the gate's button for two seconds, then
// taps four digits read out in words ("seven, two, nine, four") on a keypad;
// only then does the link leave the game (through `opener`, never a shell).
// A pre-reader cannot read the words and a random tapper hits the code once
// in ten thousand tries. Each launch draws its own codes; a wrong code closes
// the gate, which opens again only after a wait that grows with each wrong
// code in a row (the run remembers it however often the gate is closed).
// The same gate guards the game's grown-up steps (the grown-ups' corner).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace dk {

struct ParentalGateQuestion {
  static constexpr size_t kDigits = 4;
  std::array<int, kDigits> digits{};   // each 0 to 9, all equally likely
  int answer() const;                  // the digits as one number: 7294
  std::string Text() const;            // "Tap these numbers:\nseven, two, nine, four"
  static std::string Word(int digit);  // "seven" in the game's language; "?" outside 0 to 9
};

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  PlatformServices();
  // Asks to open `url`. Refused (and logged) unless IsSafeHttpsUrl holds, or
  // while the gate is locked after a wrong answer. The request then waits
  // for the parental gate.
  virtual bool RequestOpenUrl(const std::string& url);
  // The address stored under the settings key `key`.
  bool RequestOpenLink(std::string_view key);
  // Asks the gate for a grown-up step inside the game (`purpose` names it,
  // such as "corner"); refused while the gate is locked or another request
  // waits. Once passed, TakeGrownUpPass(purpose) is true once.
  bool RequestGrownUp(std::string_view purpose);
  bool TakeGrownUpPass(std::string_view purpose);
  const std::string& PendingGrownUp() const { return pendingPurpose_; }
  // Logged, followed by the purpose, each time the gate lets a grown-up in.
  static constexpr std::string_view kGrownUpPassedLine = "parental gate passed: ";
  bool GatePending() const { return !pendingUrl_.empty() || !pendingPurpose_.empty(); }
  const std::string& PendingUrl() const { return pendingUrl_; }
  const ParentalGateQuestion& GateQuestion() const { return question_; }

  static constexpr float kGateHoldSeconds = 2;
  // How long the gate stays locked after the n-th wrong answer in a row
  // (n >= 1): 5 s, 15 s, 1 min, 5 min, 15 min, then an hour each time.
  static double GateLockSeconds(int wrongInARow);
  // The gate's answer: `heldSeconds` is how long the hold button was held.
  // Right (held long enough, right code) opens the link and forgets earlier
  // wrong answers; wrong closes the gate and locks it for GateLockSeconds.
  bool AnswerParentalGate(int answer, float heldSeconds);
  int GateWrongInARow() const { return wrongInARow_; }
  // Seconds until the gate takes requests again (0 when it does).
  double GateLockedFor() const;
  // As if a grown-up passed the gate (tests, the bot).
  void PassParentalGate();
  void CancelParentalGate() {
    pendingUrl_.clear();
    pendingPurpose_.clear();
  }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // Logged, followed by the address, each time a link leaves the game.
  static constexpr std::string_view kLinkOpenedLine = "link opened: ";
  // The desktop backend opens links through this (SDL_OpenURL, no shell).
  std::function<void(const std::string&)> opener;

  // The "app.id" setting.
  std::string ApplicationIdentifier() const;

  virtual void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // "https://" + a host name + an optional path and query, at most
  // kMaxUrlLength bytes. The host is DNS labels (letters, digits, inner
  // hyphens, at most 63 each, at least two, the last not all digits): no IP
  // literal, no user, no port. The path is unreserved characters, "/" and
  // %XX escapes; the query adds "=" and "&". No fragment.
  static bool IsSafeHttpsUrl(const std::string& url);
  static bool IsHostName(std::string_view host);
  static constexpr size_t kMaxUrlLength = 2048;

  // Seconds for the gate's wait (the host's unscaled clock; a steady clock
  // when unset).
  std::function<double()> clock;

 private:
  double Now() const;
  void NextQuestion();
  bool Ask();  // a new question for a request, unless the gate is locked
  std::string pendingUrl_, pendingPurpose_, passedPurpose_;
  ParentalGateQuestion question_;
  std::mt19937 questions_;
  double retryAt_ = -1e300;
  int wrongInARow_ = 0;
  std::vector<std::string> opened_;
  bool quitRequested_ = false;
};

}  // namespace dk
