// Process-wide game state (records that live for a whole run of the game)
// registers a reset here, so that the bot can start a new run of the game
// in the same process, as if the application had been started again.
#pragma once

#include <functional>

namespace dk {

// `reset` puts one process-wide record back to its start-of-run state.
bool RegisterProcessReset(std::function<void()> reset);
// A new run: every registered reset, in registration order.
void ResetProcessState();

}  // namespace dk
