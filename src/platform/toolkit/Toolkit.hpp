// The 2D sprite toolkit: sprites chosen by name from a collection, buttons
// whose enabled flag gates presses, and frame-by-frame sprite animators.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk {

class ToolkitSprite : public Component {
 public:
  std::string collection;  // a folder of content/sprites
  std::string spriteName;
  Color color;
  int sortingOrder = 0;
  Vec2 size{0, 0};
  // As on a sprite renderer: a bite (a sprite mask) can cut a thrown topping too.
  MaskInteraction maskInteraction = MaskInteraction::None;
  void SetSprite(std::string name) { spriteName = std::move(name); }
  std::string FullName() const { return collection + "/" + spriteName; }
};

// A press on the object's collider calls `onPress` while `enabled` is set.
class ToolkitButton : public Component {
 public:
  HandlerBinding onPress;
  std::string pressedSprite;  // optional sprite while held
  void Press() const {
    if (enabled) onPress.Invoke();
  }
};

class ToolkitSpriteAnimator : public Component {
 public:
  std::vector<std::string> frames;  // sprite names in the object's collection
  float fps = 12;
  bool loop = true;
  bool playOnAwake = false;

  void Play();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void Stop();
  bool IsPlaying() const { return playing_ && !paused_; }
  // The current frame's sprite name ("" before any frame).
  std::string CurrentFrameName() const;
  int currentFrame() const { return frame_; }
  void Advance(float dt);  // steps frames and writes the object's ToolkitSprite

 private:
  bool playing_ = false, paused_ = false;
  float t_ = 0;
  int frame_ = 0;
};

}  // namespace dk
