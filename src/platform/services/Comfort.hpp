// Comfort: the grown-ups' choices the engine itself applies, kept as named
// integers in the settings: a volume per kind of sound (music tracks, the
// praise voices, every other sound an effect) and reduced motion (endless
// tweens stand still, particles thin out, bursts end sooner). Read from the
// current settings at the moment of use, so a change applies at once and
// every later run starts with it.
#pragma once

#include <string_view>

namespace dk::comfort {

enum class SoundKind { Music, Effect, Voice };

// "music_*" clips are music, "praise_*" voices, everything else an effect.
SoundKind KindOf(std::string_view clip);

inline constexpr std::string_view kMusicKey = "corner.music";                  // percent, 0 to 100
inline constexpr std::string_view kEffectsKey = "corner.effects";              // percent, 0 to 100
inline constexpr std::string_view kVoiceKey = "corner.voice";                  // percent, 0 to 100
inline constexpr std::string_view kReducedMotionKey = "corner.reducedMotion";  // 0 or 1
std::string_view VolumeKey(SoundKind kind);

// The kind's volume as a percentage (100 when never set; clamped to 0..100).
int VolumePercent(SoundKind kind);
float Gain(SoundKind kind);  // VolumePercent / 100
// Saves the percentage (clamped) and has the audio layer apply it to every
// sound playing now.
void SetVolumePercent(SoundKind kind, int percent);

bool ReducedMotion();
void SetReducedMotion(bool on);

// What reduced motion leaves of a particle burst: a third of the sparks (at
// least one), over half the time.
inline constexpr int kThinParticles = 3;
inline constexpr float kShortBurst = 0.5f;

}  // namespace dk::comfort
