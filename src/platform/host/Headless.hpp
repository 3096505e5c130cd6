// Running the game without a window: the shared set-up of a host from the
// command line (content, settings, audio manifest, first scene).
#pragma once

#include <memory>

#include "platform/host/CommandLine.hpp"
#include "platform/host/Host.hpp"

namespace dk {

// Builds a host for these options and loads its first scene (--scene, else
// build index 0). Throws ContentError for bad content.
std::unique_ptr<Host> MakeHost(const AppOptions& o, bool loadFirstScene = true);
// Runs --frames frames (or until quit); returns the exit code.
int RunHeadless(const AppOptions& o);

}  // namespace dk
