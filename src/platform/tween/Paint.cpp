/*
 * Finds the colour to paint in two steps, so a caller can look up the kind once with FindPaint and
 * then fetch the colour by kind with PaintOf.
 */
#include "platform/tween/Paint.hpp"

#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

PaintKind FindPaint(ObjectRef o) {
  if (o.GetComponent<SpriteRenderer>()) return PaintKind::Sprite;
  if (o.GetComponent<ToolkitSprite>()) return PaintKind::Toolkit;
  if (o.GetComponent<UIImage>()) return PaintKind::Image;
  if (o.GetComponent<UIText>()) return PaintKind::Text;
  return PaintKind::None;
}

// Looks the component up again on each call, so one removed since FindPaint gives nullptr. The
// pointer leads into the component and must not outlive it.
Color* PaintOf(ObjectRef o, PaintKind kind) {
  switch (kind) {
    case PaintKind::Sprite:
      if (auto* c = o.GetComponent<SpriteRenderer>()) return &c->color;
      break;
    case PaintKind::Toolkit:
      if (auto* c = o.GetComponent<ToolkitSprite>()) return &c->color;
      break;
    case PaintKind::Image:
      if (auto* c = o.GetComponent<UIImage>()) return &c->color;
      break;
    case PaintKind::Text:
      if (auto* c = o.GetComponent<UIText>()) return &c->color;
      break;
    case PaintKind::None:
      break;
  }
  return nullptr;
}

}  // namespace dk
