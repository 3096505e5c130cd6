#include "platform/ui/RightToLeft.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

void Flip(SceneObject& o) {
  o.localPosition.x = -o.localPosition.x;
  o.laidRightToLeft = !o.laidRightToLeft;
  if (auto* t = o.self.GetComponent<UIText>()) {
    if (t->align == "left")
      t->align = "right";
    else if (t->align == "right")
      t->align = "left";
  }
  if (auto* img = o.self.GetComponent<UIImage>(); img && img->filled)
    img->fillFromRight = !img->fillFromRight;
}

void LayOut(SceneObject& o, bool underCanvas, bool rightToLeft) {
  bool part = o.mirror == 1 || (o.mirror < 0 && (underCanvas || o.self.GetComponent<UICanvas>()));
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
  return s && s->laidRightToLeft;
}

}  // namespace dk
