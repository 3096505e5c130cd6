/*
 * Holds the runtime behaviour of the drawable components and registers their fields by name. An
 * emitter's clock starts in Play, moves on in Advance and ends there or in Stop. Reduced motion is
 * applied when the count or duration is asked for, so the stored fields keep their full values.
 */
#include "platform/render/Sprites.hpp"

#include <algorithm>

#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/services/Comfort.hpp"

namespace dk {

void LineRenderer::SetPosition(int i, Vec3 p) {
  // Tested while still signed: a negative index cast to size_t would become huge.
  if (i < 0 || i >= int(points.size())) {
    LogWarn("line point " + std::to_string(i) + " out of range on \"" + gameObject().Name() + "\"");
    return;
  }
  points[size_t(i)] = p;
}

// Playing again while running restarts the clock and still counts as another play.
void ParticleEmitter::Play() {
  playing_ = true;
  elapsed_ = 0;
  ++played_;
}

// Leaves the elapsed time and play count as they are; the next Play resets the time.
void ParticleEmitter::Stop() {
  playing_ = false;
}

void ParticleEmitter::Advance(float dt) {
  if (!playing_) return;
  elapsed_ += dt;
  // A one-second burst stops at 2 seconds. The length is asked for on each call, so a change of
  // the motion setting moves the end of a running burst.
  if (!loop && elapsed_ >= Seconds() + 1.0f) playing_ = false;  // sparks fade for a second
}

int ParticleEmitter::ShownCount() const {
  if (!comfort::ReducedMotion()) return count;
  // Integer division could thin a small count to 0, so a positive count keeps at least one
  // particle. Zero or less passes through unchanged.
  return count > 0 ? std::max(1, count / comfort::kThinParticles) : count;
}

float ParticleEmitter::Seconds() const {
  return comfort::ReducedMotion() ? duration * comfort::kShortBurst : duration;
}

DK_REGISTER_CLASS(SpriteRenderer) {
  c.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("size", &SpriteRenderer::size);
}

DK_REGISTER_CLASS(SpriteMask) {
  c.Field("sprite", &SpriteMask::sprite)
      .Field("size", &SpriteMask::size)
      .Field("customRange", &SpriteMask::customRange)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
      .Field("backSortingOrder", &SpriteMask::backSortingOrder)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff)
      .Field("baked", &SpriteMask::baked);
}

DK_REGISTER_CLASS(LineRenderer) {
  c.Field("points", &LineRenderer::points)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("color", &LineRenderer::color)
      .Field("sortingOrder", &LineRenderer::sortingOrder)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("sprite", &LineRenderer::sprite)
      .Field("maskInteraction", &LineRenderer::maskInteraction);
}

// Only the settings are registered; the playing flag, play count and clock are left out.
DK_REGISTER_CLASS(ParticleEmitter) {
  c.Field("preset", &ParticleEmitter::preset)
      .Field("color", &ParticleEmitter::color)
      .Field("duration", &ParticleEmitter::duration)
      .Field("loop", &ParticleEmitter::loop)
      .Field("playOnAwake", &ParticleEmitter::playOnAwake)
      .Field("count", &ParticleEmitter::count)
      .Field("speed", &ParticleEmitter::speed)
      .Field("size", &ParticleEmitter::size)
      .Field("sortingOrder", &ParticleEmitter::sortingOrder);
}

}  // namespace dk
