/*
 * Turns a finger's place on the track into a stored volume and draws that volume back. Touch down
 * and drag both go through Follow, which writes the setting, and Show then reads it again to place
 * the fill, the knob and the text. The slider keeps no level of its own, so Show can be called
 * whenever something else may have changed.
 */
#include "core/CornerSlider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/TouchPoint.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/services/Comfort.hpp"
#include "platform/text/Language.hpp"
#include "platform/ui/RightToLeft.hpp"

namespace dk::game {

namespace {
constexpr float kTouchDepth = 10;

dk::comfort::SoundKind KindOf(int kind) {
  if (kind == 1) return dk::comfort::SoundKind::Effect;
  if (kind == 2) return dk::comfort::SoundKind::Voice;
  return dk::comfort::SoundKind::Music;
}
}  // namespace

void CornerSlider::Start() {
  if (kind < 0 || kind > 2) {
    dk::LogWarn("CornerSlider on \"" + gameObject().Name() + "\": kind " + std::to_string(kind) +
                " is not 0, 1 or 2; it sets the music");
    // Corrected before Show, so a wrong kind works as a music slider from the start.
    kind = 0;
  }
  Show();
}

// The knob's place is measured from the track's centre: 70 percent on a track 2.6 long puts it at
// (0.7 - 0.5) * 2.6 = 0.52, or -0.52 when mirrored.
void CornerSlider::Show() {
  int percent = dk::comfort::VolumePercent(KindOf(kind));
  float f = float(percent) / 100.0f;
  fill->SetFillAmount(f);
  dk::Vec3 p = knob.LocalPosition();
  // Mirrored, the bar fills from the right and so does the knob go.
  knob.SetLocalPosition({dk::MirrorSign(gameObject()) * (f - 0.5f) * width, p.y, p.z});
  valueText->text = dk::Trf("corner.percent", {std::to_string(percent)});
}

// A touch 0.6 right of the centre of a 2.6 track gives 0.6 / 2.6 + 0.5 = 0.73, which rounds to 70
// percent. Past the ends the clamp holds it at 0 or 100. A width of zero or less is turned away
// before the division.
void CornerSlider::Follow() {
  auto touch = TouchWorldPoint(input(), kTouchDepth);
  if (!touch || width <= 0) return;
  const float along = dk::MirrorSign(gameObject()) * (touch->x - gameObject().Position().x);
  float f = std::clamp(along / width + 0.5f, 0.0f, 1.0f);
  int percent = int(std::lround(f * 100 / kStep)) * kStep;
  // Drags within one step leave the setting alone, so it is written only when the step changes.
  if (percent != dk::comfort::VolumePercent(KindOf(kind)))
    dk::comfort::SetVolumePercent(KindOf(kind), percent);
  Show();
}

void CornerSlider::OnTouchDown() {
  Follow();
}
void CornerSlider::OnTouchDrag() {
  Follow();
}

DK_REGISTER_CLASS(CornerSlider) {
  c.Field("kind", &CornerSlider::kind)
      .Field("width", &CornerSlider::width)
      .Field("fill", &CornerSlider::fill)
      .Field("knob", &CornerSlider::knob)
      .Field("valueText", &CornerSlider::valueText);
}

}  // namespace dk::game
