/*
 * Mirrors object trees between left-to-right and right-to-left by walking down from the world's
 * roots and flipping single objects. Each object records its present side in `laidRightToLeft`, so
 * a pass can be repeated and changes only those on the wrong side.
 */
#include "platform/ui/RightToLeft.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

// Pictures that point along the line of reading: drawn mirrored with it.
constexpr std::string_view kPointing[] = {"ui/btn_next", "ui/btn_back"};

bool Pointing(const std::string& sprite) {
  return std::find(std::begin(kPointing), std::end(kPointing), sprite) != std::end(kPointing);
}

void Flip(SceneObject& o) {
  // Local x is measured from the parent, so every mirrored descendant needs its own flip.
  o.localPosition.x = -o.localPosition.x;
  o.laidRightToLeft = !o.laidRightToLeft;
  if (auto* t = o.self.GetComponent<UIText>()) {
    if (t->align == "left")
      t->align = "right";
    else if (t->align == "right")
      t->align = "left";
  }
  if (auto* img = o.self.GetComponent<UIImage>()) {
    if (img->filled) img->fillFromRight = !img->fillFromRight;
    if (Pointing(img->sprite)) img->flipX = !img->flipX;
  }
  if (auto* s = o.self.GetComponent<SpriteRenderer>(); s && Pointing(s->sprite))
    s->flipX = !s->flipX;
}

void LayOut(SceneObject& o, bool underCanvas, bool rightToLeft) {
  // 1 joins, 0 stays out, negative follows the parent or starts at a canvas; children inherit the
  // result.
  bool part = o.mirror == 1 || (o.mirror < 0 && (underCanvas || o.self.GetComponent<UICanvas>()));
  // Flipping twice would undo itself: x = 30 becomes -30 once, then stays until the direction or
  // `part` changes.
  if (o.laidRightToLeft != (part && rightToLeft)) Flip(o);
  for (ObjectRef c : o.children)
    if (SceneObject* child = c.Get()) LayOut(*child, part, rightToLeft);
}

}  // namespace

void LayOutForDirection(World& world, bool rightToLeft) {
  for (ObjectRef r : world.Roots())
    if (SceneObject* o = r.Get()) LayOut(*o, false, rightToLeft);
}

bool LaidRightToLeft(ObjectRef o) {
  SceneObject* s = o.Get();
  // A reference that no longer resolves counts as left-to-right.
  return s && s->laidRightToLeft;
}

}  // namespace dk
