// Conditions the bot waits for or expects, checked against the running host:
// the active scene, a log line (exact text, counted over the current run),
// an object's active flag, an object's position.
#pragma once

#include <string>

#include "platform/bot/Walkthrough.hpp"

namespace dk {

bool Holds(const Condition& c);
// The condition in words: `scene "X" is active`.
std::string Describe(const Condition& c);
// What is there instead: `the active scene is "Y"`.
std::string Explain(const Condition& c);

}  // namespace dk
