/*
 * Slides a scroll view from one position to another as a routine, one step per frame.
 */
#include "game/AutoScroll.hpp"

#include "platform/base/Time.hpp"
#include "platform/math/Vec.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

namespace {
constexpr float kPause = 0.5f;
}

dk::Routine AutoScroll(dk::ObjectRef view, float from, float to, float duration) {
  co_await dk::Wait(kPause);
  float t = 0;
  while (t < 1) {
    // With a duration of 2, a frame of 0.1 s adds 0.05. The last step may pass 1, and the clamp
    // below brings it back.
    t += dk::DeltaTime() / duration;
    // Looked up again every frame, since the view may go away between steps.
    if (auto* scroll = view.GetComponent<dk::UIScrollView>())
      scroll->normalizedPosition = dk::Lerp(from, to, dk::Clamp01(t));
    co_await dk::NextFrame();
  }
}

}  // namespace dk::game
