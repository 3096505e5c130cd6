// Where a child sees an object and where a press on it lands, as world
// rectangles (x and y): the bot presses the one and checks the other, and
// the content lint checks that they agree for everything touchable.
#pragma once

#include <optional>
#include <string>

#include "platform/content/SpriteBoxes.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

struct Rect2 {
  Vec2 min, max;
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  void Add(const Rect2& o);
};

// "[x0, y0 .. x1, y1] (w x h)" for messages.
std::string Describe(const Rect2& r);

// The visible texels of the object's sprite renderer, toolkit sprite or UI
// image as the renderer draws them (size, flips, fill, the hierarchy's
// transform); without one of its own, the union of its children's pictures
// (each by the same rule). Nothing when nothing is drawn. `hidden` also
// counts inactive children and disabled or transparent drawables: what the
// object shows once it is shown, as the lint wants it.
std::optional<Rect2> PictureBox(ObjectRef o, const SpriteBoxes& boxes, bool hidden = false);

// Where a press on the object itself lands: its 2D or 3D box collider's
// bounds, else its UI button's box. Nothing without one (or, unless
// `hidden`, when it is disabled).
std::optional<Rect2> TouchBox(ObjectRef o, bool hidden = false);

}  // namespace dk
