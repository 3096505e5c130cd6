// RightToLeft: the UI laid out mirrored for a language written right to
// left, as children reading it expect: buttons at the left and right swap
// sides, rows read from the right, labels align to the other side and fill
// bars grow from the right. Positions are mirrored about the camera's
// centre line (x = 0), not the pictures, except arrows that point along the
// line (next, back). Places that scripts tween objects to stay the
// left-to-right layout's: the tweens mirror them for a mirrored object.
//
// What takes part: every UI canvas with everything under it, and any
// subtree content marks `"mirror": true` (the menu's and the kitchens'
// world-space buttons);
// `"mirror": false` keeps a subtree as it is (the kitchen play).
#pragma once

#include "platform/object/ObjectRef.hpp"

namespace dk {

class World;

// Lays every taking-part object of `world` out for the direction: mirrors
// those not yet mirrored, or turns them back. Called after each scene load
// and when the language changes; objects that survive loads keep their state.
void LayOutForDirection(World& world, bool rightToLeft);

// Whether `o` is laid out mirrored now; a script that places things along x
// itself (a slider's knob) multiplies its offsets by MirrorSign(o).
bool LaidRightToLeft(ObjectRef o);
inline float MirrorSign(ObjectRef o) {
  return LaidRightToLeft(o) ? -1.0f : 1.0f;
}

}  // namespace dk
