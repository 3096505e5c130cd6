// Context: the running host's services in one place. The host owns it and
// sets it while it runs (a nested host sets its own and puts the outer one
// back); every `Current()` reads it. Nothing stands in when no host runs: a
// service that has to exist (log, input, settings, host) asserts.
#pragma once

namespace dk {

class ContentStore;
class Host;
class Input;
class Log;
class RoutineScheduler;
class Settings;
class World;

struct Context {
  Host* host = nullptr;
  Log* log = nullptr;
  World* world = nullptr;
  RoutineScheduler* routines = nullptr;
  Input* input = nullptr;
  Settings* settings = nullptr;
  const ContentStore* content = nullptr;
};

// The running host's context; nullptr when no host runs.
Context* CurrentContext();
// The host sets its context when it starts and the outer one when it ends.
void SetCurrentContext(Context* context);

}  // namespace dk
