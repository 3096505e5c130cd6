/*
 * Holds an outbound link or a grown-up step until the parental gate is answered. Each request goes
 * through Ask, which refuses it during a lock and otherwise draws a new code; a non-empty pending
 * string is what makes the gate pending. A right answer opens the link or leaves a pass for
 * TakeGrownUpPass to collect, while a wrong one drops the request and starts a lock measured with
 * Now.
 */
#include "platform/services/Platform.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/base/Log.hpp"
#include "platform/services/Settings.hpp"
#include "platform/text/Language.hpp"

namespace dk {

std::string ParentalGateQuestion::Word(int digit) {
  return digit >= 0 && digit <= 9 ? Tr("gate.number." + std::to_string(digit)) : "?";
}

// 7, 2, 9, 4 builds up as 7, 72, 729, 7294. Leading zeros drop out, so 0, 0, 4, 2 is answered by
// the number 42.
int ParentalGateQuestion::answer() const {
  int n = 0;
  for (int d : digits) n = n * 10 + d;
  return n;
}

std::string ParentalGateQuestion::Text() const {
  std::string words;
  const std::string comma = Tr("gate.separator");
  for (size_t i = 0; i < digits.size(); ++i) words += (i ? comma : "") + Word(digits[i]);
  return Trf("gate.question", {words});
}

PlatformServices::PlatformServices() : questions_(std::random_device{}()) {}

double PlatformServices::Now() const {
  if (clock) return clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

bool Letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}
bool Unreserved(char c) {
  return Letter(c) || Digit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool Hex(char c) {
  return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unreserved characters, %XX escapes and the characters in `extra`.
bool Encoded(std::string_view s, std::string_view extra) {
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // The length test comes first, so a cut-off escape such as "%4" is refused without reading
      // past the end.
      if (i + 2 >= s.size() || !Hex(s[i + 1]) || !Hex(s[i + 2])) return false;
      i += 2;
    } else if (!Unreserved(c) && extra.find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool PlatformServices::IsHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  int labels = 0;
  std::string_view last;
  // start may equal the size, so a trailing dot gives one more, empty label and is refused: in
  // "a.b." the last label starts at 4. Without the dot, start ends one past the size and the loop
  // stops.
  for (size_t start = 0; start <= host.size();) {
    size_t end = host.find('.', start);
    if (end == std::string_view::npos) end = host.size();
    std::string_view label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!Letter(c) && !Digit(c) && c != '-') return false;
    ++labels;
    last = label;
    start = end + 1;
  }
  // An all-digit last label would make it an IPv4 address (or a number).
  bool numeric = std::all_of(last.begin(), last.end(), Digit);
  return labels >= 2 && !numeric;
}

bool PlatformServices::IsSafeHttpsUrl(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() > kMaxUrlLength || url.rfind(kScheme, 0) != 0) return false;
  std::string_view rest = std::string_view(url).substr(kScheme.size());
  // A "#" does not end the host, so it lands in the host, path or query, and each of those checks
  // refuses it.
  size_t hostEnd = rest.find_first_of("/?");
  std::string_view host = rest.substr(0, hostEnd);
  if (!IsHostName(host)) return false;  // also refuses "user@", ":port" and "[v6]"
  if (hostEnd == std::string_view::npos) return true;
  std::string_view tail = rest.substr(hostEnd);
  size_t q = tail.find('?');
  std::string_view path = tail.substr(0, q);
  // Only the first "?" splits; a second one stays in the query, where Encoded refuses it.
  std::string_view query = q == std::string_view::npos ? "" : tail.substr(q + 1);
  return Encoded(path, "/") && Encoded(query, "=&");
}

bool PlatformServices::RequestOpenUrl(const std::string& url) {
  if (!IsSafeHttpsUrl(url)) {
    LogWarn("refused to open a link that is not a plain https address");
    return false;
  }
  if (!Ask()) return false;
  // A new link replaces whatever request was waiting, so a link and a purpose are never pending
  // together. This happens only after Ask agreed; a refused request changes nothing.
  pendingPurpose_.clear();
  pendingUrl_ = url;
  return true;
}

bool PlatformServices::Ask() {
  if (double wait = GateLockedFor(); wait > 0) {
    // Rounded up, so that 0.2 s left is logged as 1 s and not as 0.
    LogInfo("parental gate: locked after a wrong answer; it opens again in " +
            std::to_string(int(std::ceil(wait))) + " s");
    return false;
  }
  NextQuestion();
  return true;
}

bool PlatformServices::RequestGrownUp(std::string_view purpose) {
  // Unlike a link, a grown-up step does not push out a waiting request. An empty purpose could not
  // be told from no request at all.
  if (purpose.empty() || GatePending()) return false;
  if (!Ask()) return false;
  pendingPurpose_ = purpose;
  return true;
}

bool PlatformServices::TakeGrownUpPass(std::string_view purpose) {
  // With no pass waiting passedPurpose_ is empty, so an empty purpose would match it. A pass for
  // another purpose stays where it is.
  if (purpose.empty() || passedPurpose_ != purpose) return false;
  passedPurpose_.clear();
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
  // Every digit at every place equally likely and independent: nothing in
  // the keypad or the code's shape gives it away. Not the same code twice
  // in a row, so a grown-up sees that it changes.
  std::uniform_int_distribution<int> digit(0, 9);
  ParentalGateQuestion q;
  // The starting question is all zeros, so the first code drawn is never 0, 0, 0, 0.
  do {
    for (int& d : q.digits) d = digit(questions_);
  } while (q.digits == question_.digits);
  question_ = q;
}

double PlatformServices::GateLockSeconds(int wrongInARow) {
  static constexpr double kLocks[] = {5, 15, 60, 300, 900, 3600};
  constexpr int kLast = int(std::size(kLocks)) - 1;
  // The first wrong answer picks index 0, 5 s; the sixth and all later ones stay at the last
  // entry, 3600 s.
  return kLocks[std::clamp(wrongInARow - 1, 0, kLast)];
}

double PlatformServices::GateLockedFor() const {
  return std::max(0.0, retryAt_ - Now());
}

bool PlatformServices::AnswerParentalGate(int answer, float heldSeconds) {
  if (!GatePending()) return false;
  // Too short a hold counts as a wrong answer, even with the right code.
  if (heldSeconds < kGateHoldSeconds || answer != question_.answer()) {
    // The cap keeps the counter from overflowing; the lock stopped growing long before.
    if (wrongInARow_ < 1000) ++wrongInARow_;
    LogInfo("parental gate not passed (" + std::to_string(wrongInARow_) + " wrong in a row)");
    CancelParentalGate();
    retryAt_ = Now() + GateLockSeconds(wrongInARow_);
    return false;
  }
  wrongInARow_ = 0;
  PassParentalGate();
  return true;
}

void PlatformServices::PassParentalGate() {
  if (!pendingPurpose_.empty()) {
    passedPurpose_ = std::move(pendingPurpose_);
    // A moved-from string has no promised content, and GatePending relies on this one being empty.
    pendingPurpose_.clear();
    LogInfo(std::string(kGrownUpPassedLine) + passedPurpose_);
    return;
  }
  if (pendingUrl_.empty()) return;
  // Taken out before the opener runs, so the link is no longer pending if the opener comes back to
  // this object.
  std::string url = std::move(pendingUrl_);
  pendingUrl_.clear();
  LogInfo(std::string(kLinkOpenedLine) + url);
  opened_.push_back(url);
  if (opener) opener(url);
}

std::string PlatformServices::ApplicationIdentifier() const {
  return Settings::Current().GetString("app.id");
}

}  // namespace dk
