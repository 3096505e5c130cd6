// The bot: plays walkthroughs (content/walkthroughs/*.json) and the monkey
// (random touches) on the headless host. Both return the process exit code.
#pragma once

#include "platform/host/CommandLine.hpp"

namespace dk {

int RunAutoplay(const AppOptions& options);
int RunMonkey(const AppOptions& options);

}  // namespace dk
