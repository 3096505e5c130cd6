// Paint: the colour that fades, colour tweens and animation clips write on
// an object: its sprite renderer, toolkit sprite, UI image or UI text,
// whichever it has first in that order.
#pragma once

#include <cstdint>

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

enum class PaintKind : uint8_t { None, Sprite, Toolkit, Image, Text };

PaintKind FindPaint(ObjectRef o);
// The colour of that kind of component on `o`, or nullptr.
Color* PaintOf(ObjectRef o, PaintKind kind);
// FindPaint and PaintOf in one: nullptr when the object has nothing to paint.
inline Color* PaintColor(ObjectRef o) {
  return PaintOf(o, FindPaint(o));
}

}  // namespace dk
