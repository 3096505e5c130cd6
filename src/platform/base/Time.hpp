// Game time as scripts see it: scaled frame time, time scale, frame count.
#pragma once

#include <cstdint>

namespace dk {

struct Time {
  double time = 0;          // scaled seconds since the host started
  double unscaledTime = 0;  // real (or fixed-step) seconds
  float deltaTime = 0;      // scaled time of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  int maxFixedSteps = 8;  // the catch-up cap: a long frame runs at most this many physics steps
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
};

// The running host's clock.
const Time& GetTime();
float DeltaTime();
float TimeScale();
void SetTimeScale(float scale);
int64_t FrameCount();

// The host's uniform random source (deterministic for a seed).
int RandomRange(int minInclusive, int maxExclusive);
float RandomRange(float minInclusive, float maxInclusive);

}  // namespace dk
