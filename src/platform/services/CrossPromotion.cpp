/*
 * Decides when the promotion and the rating popup may show, from a cool-down and from per-run
 * event counts, and logs the requests.
 */
#include "platform/services/CrossPromotion.hpp"

namespace dk {

bool CrossPromotion::Show(bool ignoreCooldown, double now) {
  calls_.push_back(ignoreCooldown ? "Show ignoreCooldown" : "Show");
  // With a cool-down of 60 and a last showing at 100, a call at 159 is refused and one at 160
  // shows.
  if (!ignoreCooldown && now - lastShown_ < cooldownSeconds) return false;
  showing_ = true;
  lastShown_ = now;
  ++shown_;
  return true;
}

void RatePopup::CustomEvent(const std::string& name) {
  calls_.push_back("CustomEvent " + name);
  ++events_;
}

bool RatePopup::ShowIfConditionsMet(std::function<void()> onDone) {
  calls_.push_back("ShowIfConditionsMet");
  if (shownThisRun_ || showing_ || events_ < minEvents) return false;
  calls_.push_back("Show");
  showing_ = shownThisRun_ = true;
  onDone_ = std::move(onDone);
  return true;
}

void RatePopup::Close() {
  if (!showing_) return;
  showing_ = false;
  // Emptied before the call, so onDone may safely call Close again: it finds nothing open.
  auto cb = std::move(onDone_);
  onDone_ = nullptr;
  if (cb) cb();
}

}  // namespace dk
