// CrossPromotion: a house interstitial that promotes the publisher's other
// games. Rule: it shows unless shown within the cool-down (unless told to
// ignore it); the rewarded flag only marks a visit as rewarded.
#pragma once

#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk {

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;
  void SetRootCanvas(ObjectRef canvas) { root_ = canvas; }
  ObjectRef RootCanvas() const { return root_; }
  void SetRewarded(bool r) { rewarded_ = r; }
  bool Rewarded() const { return rewarded_; }
  // `now` is unscaled seconds; returns whether it showed.
  virtual bool Show(bool ignoreCooldown, double now);
  bool Showing() const { return showing_; }
  void Close() { showing_ = false; }
  double cooldownSeconds = 60;
  int timesShown() const { return shown_; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  ObjectRef root_;
  bool rewarded_ = false, showing_ = false;
  double lastShown_ = -1e9;
  int shown_ = 0;
  std::vector<std::string> calls_;
};

// RatePopup: the rate-the-game popup service; shows on a custom event once
// its own condition holds (the event has been seen `minEvents` times).
class RatePopup {
 public:
  virtual ~RatePopup() = default;
  void CustomEvent(const std::string& name);
  int EventCount(const std::string& name) const;
  bool Showing() const { return showing_; }
  void Close() { showing_ = false; }
  int minEvents = 1;
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
  bool showing_ = false;
};

}  // namespace dk
