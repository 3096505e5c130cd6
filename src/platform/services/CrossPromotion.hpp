// CrossPromotion: a house interstitial that promotes the publisher's other
// games, drawn on the root canvas it is given. Rule: Show opens it unless it
// was shown within the cool-down (or the caller ignores the cool-down); the
// rewarded flag only marks the visit as rewarded and changes nothing else.
//
// RatePopup: the rate-the-game popup service. The game counts custom events
// and asks it to show "if its own conditions are met". Rule: it shows at most
// once per run, and only once `minEvents` events were counted in that run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk {

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;
  void SetRootCanvas(ObjectRef canvas) {
    calls_.push_back("SetRootCanvas");
    root_ = canvas;
  }
  ObjectRef RootCanvas() const { return root_; }
  void SetRewarded(bool r) {
    calls_.push_back(r ? "SetRewarded 1" : "SetRewarded 0");
    rewarded_ = r;
  }
  bool Rewarded() const { return rewarded_; }
  // `now` is unscaled seconds; returns whether it showed.
  virtual bool Show(bool ignoreCooldown, double now);
  bool Showing() const { return showing_; }
  void Close() { showing_ = false; }
  double cooldownSeconds = 60;
  int timesShown() const { return shown_; }
  // Every call, in order ("SetRootCanvas", "SetRewarded 0", "Show", "Show ignoreCooldown").
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  ObjectRef root_;
  bool rewarded_ = false, showing_ = false;
  double lastShown_ = -1e9;
  int shown_ = 0;
  std::vector<std::string> calls_;
};

class RatePopup {
 public:
  virtual ~RatePopup() = default;
  void CustomEvent(const std::string& name);
  int EventCount() const { return events_; }
  // Shows the popup when the rule holds; `onDone` (optional) runs when it closes.
  // Returns whether it showed.
  bool ShowIfConditionsMet(std::function<void()> onDone = {});
  bool Showing() const { return showing_; }
  void Close();
  int minEvents = 3;
  // Every call, in order ("CustomEvent NAME", "ShowIfConditionsMet", "Show").
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
  std::function<void()> onDone_;
  int events_ = 0;
  bool showing_ = false, shownThisRun_ = false;
};

}  // namespace dk
