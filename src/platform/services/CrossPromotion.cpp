#include "platform/services/CrossPromotion.hpp"

#include <algorithm>

namespace dk {

bool CrossPromotion::Show(bool ignoreCooldown, double now) {
  calls_.push_back(ignoreCooldown ? "Show ignoreCooldown" : "Show");
  if (!ignoreCooldown && now - lastShown_ < cooldownSeconds) return false;
  showing_ = true;
  lastShown_ = now;
  ++shown_;
  return true;
}

void RatePopup::CustomEvent(const std::string& name) {
  calls_.push_back(name);
  if (EventCount(name) >= minEvents) showing_ = true;
}

int RatePopup::EventCount(const std::string& name) const {
  return int(std::count(calls_.begin(), calls_.end(), name));
}

}  // namespace dk
