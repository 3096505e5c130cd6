// Presenter: lets a backend draw a host's frames and save screenshots
// without the engine (or the bot) knowing which backend it is.
#pragma once

#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk {

class Host;

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Starts drawing this host's frames (adds its render system).
  virtual void Attach(Host& host) = 0;
  // Renders the current frame and writes it as a PNG; false on failure.
  virtual bool SaveScreenshot(Host& host, const std::string& pngPath) = 0;
  // Draws only `subjects` and what is under them (no UI, no overlays) over
  // the camera's background and returns the world rectangle `area` of it as
  // PNG bytes; false when this backend cannot (the reason in `error`).
  virtual bool TakePicture(Host& host, const std::vector<ObjectRef>& subjects, const Rect2& area,
                           std::string& png, std::string& error) {
    (void)host;
    (void)subjects;
    (void)area;
    (void)png;
    error = "no renderer";
    return false;
  }
};

// The process-wide presenter, or nullptr (headless).
Presenter* GetPresenter();
void SetPresenter(Presenter* p);

}  // namespace dk
