/*
 * Plays a list of sprite names as an animation by writing the name now due into the ToolkitSprite
 * on the same object, and registers the fields of the toolkit components by name.
 */
#include "platform/toolkit/Toolkit.hpp"

#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"

namespace dk {

void ToolkitSpriteAnimator::Play() {
  playing_ = true;
  paused_ = false;
  t_ = 0;
  frame_ = 0;
  if (auto* s = gameObject().GetComponent<ToolkitSprite>(); s && !frames.empty())
    s->spriteName = frames[0];
}

// Leaves frame_ and the sprite's name alone, so the last frame shown stays up.
void ToolkitSpriteAnimator::Stop() {
  playing_ = paused_ = false;
  t_ = 0;
}

// The modulo keeps the index in range if frames was shortened after frame_ was set.
std::string ToolkitSpriteAnimator::CurrentFrameName() const {
  if (frames.empty()) return {};
  return frames[size_t(frame_) % frames.size()];
}

void ToolkitSpriteAnimator::Advance(float dt) {
  if (!IsPlaying() || frames.empty() || fps <= 0) return;
  t_ += dt;
  // The frame comes from the total played time, so a long dt skips frames: with 4 frames at 12
  // fps, t_ = 0.5 gives f = 6, which is frame 2 when looping and otherwise ends on frame 3.
  int f = int(t_ * fps);
  int n = int(frames.size());
  if (f >= n && !loop) {
    frame_ = n - 1;
    playing_ = false;
  } else {
    frame_ = f % n;
  }
  if (auto* s = gameObject().GetComponent<ToolkitSprite>()) s->spriteName = frames[size_t(frame_)];
}

DK_REGISTER_CLASS(ToolkitSprite) {
  c.Field("collection", &ToolkitSprite::collection)
      .Field("spriteName", &ToolkitSprite::spriteName)
      .Field("color", &ToolkitSprite::color)
      .Field("sortingOrder", &ToolkitSprite::sortingOrder)
      .Field("size", &ToolkitSprite::size)
      .Field("maskInteraction", &ToolkitSprite::maskInteraction);
}

DK_REGISTER_CLASS(ToolkitButton) {
  c.Field("onPress", &ToolkitButton::onPress).Field("pressedSprite", &ToolkitButton::pressedSprite);
}

DK_REGISTER_CLASS(ToolkitSpriteAnimator) {
  c.Field("frames", &ToolkitSpriteAnimator::frames)
      .Field("fps", &ToolkitSpriteAnimator::fps)
      .Field("loop", &ToolkitSpriteAnimator::loop)
      .Field("playOnAwake", &ToolkitSpriteAnimator::playOnAwake);
}

}  // namespace dk
