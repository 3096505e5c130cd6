/*
 * Leads from a clip name to its kind, from the kind to a settings key, and from the key to a
 * percentage and a gain.
 */
#include "platform/services/Comfort.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/services/Settings.hpp"

namespace dk::comfort {

SoundKind KindOf(std::string_view clip) {
  if (clip.rfind("music_", 0) == 0) return SoundKind::Music;
  if (clip.rfind("praise_", 0) == 0) return SoundKind::Voice;
  return SoundKind::Effect;
}

std::string_view VolumeKey(SoundKind kind) {
  switch (kind) {
    case SoundKind::Music:
      return kMusicKey;
    case SoundKind::Voice:
      return kVoiceKey;
    case SoundKind::Effect:
      break;
  }
  return kEffectsKey;
}

// Clamped on reading too, since the stored number need not come from SetVolumePercent: a stored
// 250 counts as 100, a gain of 1.
int VolumePercent(SoundKind kind) {
  return std::clamp(Settings::Current().GetInt(VolumeKey(kind), 100), 0, 100);
}

float Gain(SoundKind kind) {
  return float(VolumePercent(kind)) / 100.0f;
}

void SetVolumePercent(SoundKind kind, int percent) {
  Settings::Current().SetInt(VolumeKey(kind), std::clamp(percent, 0, 100));
  // Must follow the store, so that volumes read again from here are the new ones.
  AudioSource::MixChanged();
}

bool ReducedMotion() {
  return Settings::Current().GetInt(kReducedMotionKey) == 1;
}

void SetReducedMotion(bool on) {
  Settings::Current().SetInt(kReducedMotionKey, on ? 1 : 0);
}

}  // namespace dk::comfort
