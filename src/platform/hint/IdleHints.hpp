// IdleHints: help for a child who waits. After kIdleSeconds without a touch
// (or a back key) the service finds what the scene lets a child do now
// (HintPlan.hpp), logs one line `idle hint: OBJECT`, plays a soft sound and
// shows a hand that taps a button, carries a drag from its object to just
// short of its target, or traces a piping guide. The next touch hides it;
// after kShowLoops of its motion it goes by itself, and the next idle spell
// brings it back. The hand is a UI image on its own top canvas, so panels
// never hide it. When the scene's own hint hand (a sprite renderer showing
// "ui/hint_hand" on screen) is showing, that hand is the help: the line and
// the sound still come, but no second hand is drawn. Nothing shows while an
// ad covers the game.
#pragma once

#include <optional>
#include <string>

#include "platform/content/SpriteBoxes.hpp"
#include "platform/hint/HintPlan.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class Host;

class IdleHints {
 public:
  static constexpr float kIdleSeconds = 6;
  static constexpr int kShowLoops = 3;
  static constexpr const char* kHandSprite = "ui/hint_hand";
  static constexpr const char* kSound = "idle_hint";
  static constexpr const char* kHandName = "IdleHintHand";

  // One frame: `realDt` is unscaled time (a paused game still gets help).
  void Step(Host& host, float realDt);

  bool showing() const { return plan_.has_value(); }

 private:
  void Show(Host& host, HintPlan plan);
  void Hide();
  void Pose(float t);
  float LoopSeconds() const;
  bool SceneHandShowing() const;
  // The sprite table, read when a hint is first looked for (most runs never wait that long).
  const SpriteBoxes& Boxes(Host& host);

  SpriteBoxes boxes_;
  bool boxesRead_ = false;
  uint64_t sceneLoads_ = ~uint64_t(0);
  float idle_ = 0, retry_ = 0, shownFor_ = 0, handCheck_ = 0;
  bool sceneHand_ = false;  // the scene's own hand shows: ours is not drawn
  std::optional<HintPlan> plan_;
  ObjectRef hand_;
};

}  // namespace dk
