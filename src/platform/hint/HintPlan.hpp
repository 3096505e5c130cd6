// HintPlan: what the idle hint shows next, found from the scene as it is now.
// The rule: among the objects a child can press at this moment (active, not
// a survivor of loads, a live collider, the centre of their picture on
// screen and a press there landing on them), drag objects come first, then
// buttons (a toolkit or UI button, or a script that hears the press), each in
// hierarchy order; HintTo (HintTo.hpp) adds or skips objects and says what
// the rule cannot see. A drag traces the guide its checker names
// (HintGuide.hpp) or HintTo's "trace"; else it leads to its HintTo "to",
// else to the nearest object with a live collider whose scripts hear trigger
// entries (a bowl, a tray); with neither, the hand nudges the object upwards.
#pragma once

#include <optional>
#include <vector>

#include "platform/content/SpriteBoxes.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk {

// How far a tapping hand draws back between presses.
constexpr float kHintTapReach = 0.3f;

struct HintPlan {
  enum class Kind { Tap, Drag, Trace };
  Kind kind = Kind::Tap;
  ObjectRef object;  // what the child presses
  ObjectRef target;  // where a drag leads (empty for taps and nudges)
  // The fingertip's path in world x/y: one point for a tap, the press and
  // the stop short of the target for a drag, the press then the guide's
  // boxes for a trace.
  std::vector<Vec2> path;
  float angle = 0;  // the hand's turn in degrees (0: the finger points up)
};

// The world rectangle the main camera shows; nothing without a camera.
std::optional<Rect2> ViewRect();
bool Overlaps(const Rect2& a, const Rect2& b);

// Where a child presses `o` (its picture's centre, as the bot presses), when
// that is on screen and a press there lands on `o`; else nothing.
std::optional<Vec2> PressableAt(ObjectRef o, const SpriteBoxes& boxes);

// The next hint, or nothing when no object can be pressed now.
std::optional<HintPlan> NextHint(const SpriteBoxes& boxes);

// The point just outside `target` on the way from its centre towards `from`:
// a finger there points at the target without covering it.
Vec2 EdgeTowards(const Rect2& target, Vec2 from, float margin);

}  // namespace dk
