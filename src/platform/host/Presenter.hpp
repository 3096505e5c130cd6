// Presenter: lets a backend draw a host's frames and save screenshots
// without the engine (or the bot) knowing which backend it is.
#pragma once

#include <string>

namespace dk {

class Host;

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Starts drawing this host's frames (adds its render system).
  virtual void Attach(Host& host) = 0;
  // Renders the current frame and writes it as a PNG; false on failure.
  virtual bool SaveScreenshot(Host& host, const std::string& pngPath) = 0;
};

// The process-wide presenter, or nullptr (headless).
Presenter* GetPresenter();
void SetPresenter(Presenter* p);

}  // namespace dk
