/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "platform/base/ProcessState.hpp"

#include <vector>

namespace dk {

namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool RegisterProcessReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetProcessState() {
  for (auto& r : Resets()) r();
}

}  // namespace dk
