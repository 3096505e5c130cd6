/*
 * Loads one scene into a headless host of its own and returns a line of text for each touch target
 * that is too small or lies off its picture. Objects hidden at scale 0 are first brought to full
 * size throughout the scene, since a parent's scale affects the boxes of its children. A recursive
 * walk then picks out the touchable objects, drops the excepted ones and compares each touch box
 * with the picture's box.
 */
#include "content/TouchTargetsLint.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/host/Host.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/PictureBox.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

// Touchable objects that may break the rule, and why. "*" matches any scene.
struct Exception {
  const char* scene;
  // Names from the root down, joined by "/" as PathOf builds them, such as "LineDraw/Holder". The
  // match is on the full path, so an entry for a parent does not cover its children.
  const char* path;
  const char* reason;
};
const std::vector<Exception>& Exceptions() {
  static const std::vector<Exception> table = {};
  return table;
}

std::string PathOf(ObjectRef o) {
  std::string p = o.Name();
  for (ObjectRef q = o.Parent(); q.IsValid(); q = q.Parent()) p = q.Name() + "/" + p;
  return p;
}

bool Excepted(const std::string& scene, const std::string& path) {
  for (const Exception& e : Exceptions())
    if ((std::string(e.scene) == "*" || scene == e.scene) && path == e.path) return true;
  return false;
}

// A UI button qualifies by itself; anything else needs a box collider as well as a toolkit button
// or a script with the drag hook.
bool Touchable(ObjectRef o) {
  if (o.GetComponent<UIButton>()) return true;
  if (!o.GetComponent<BoxCollider2D>() && !o.GetComponent<BoxCollider3D>()) return false;
  if (o.GetComponent<ToolkitButton>()) return true;
  for (const Behaviour* b : o.Get()->scripts())
    if (b->hooks() & kHookTouchDrag) return true;
  return false;
}

// Popups hide at scale 0 until they grow in: measure them as shown.
void ShowScaledAway(ObjectRef o) {
  // Only a zero x or y becomes 1: (0, 0.5, 1) turns into (1, 0.5, 1).
  Vec3 s = o.LocalScale();
  if (s.x == 0 || s.y == 0) o.SetLocalScale({s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y, s.z});
  for (int i = 0, n = o.ChildCount(); i < n; ++i) ShowScaledAway(o.Child(i));
}

void Visit(ObjectRef o, const std::string& scene, const SpriteBoxes& boxes,
           std::vector<std::string>& out) {
  // Children come first and regardless of whether their parent is touchable, so their faults
  // precede its own.
  for (int i = 0, n = o.ChildCount(); i < n; ++i) Visit(o.Child(i), scene, boxes, out);
  if (!Touchable(o)) return;
  auto touch = TouchBox(o, true);
  if (!touch) return;  // a button without a box cannot be pressed
  auto picture = PictureBox(o, boxes, true);
  const std::string path = PathOf(o);
  if (Excepted(scene, path)) return;
  std::string where = "scenes/" + scene + ".json, \"" + path + "\": collider " + Describe(*touch) +
                      ", picture " + (picture ? Describe(*picture) : "none (an invisible target)");
  if (picture && !touch->Contains(picture->center()))
    out.push_back(where + ": the picture's centre is off the collider");
  // A 1.3 by 0.6 box is judged by its 0.6 and fails. This check also runs without a picture, and
  // one object can yield both faults.
  float side = std::min(touch->size().x, touch->size().y);
  if (side < kMinTouchSide - 1e-3f) {  // a 0.7 box measures 0.6999 after the transform
    char b[96];
    std::snprintf(b, sizeof b, ": the collider's shorter side is %.2f, under %.2f", side,
                  kMinTouchSide);
    out.push_back(where + b);
  }
}

}  // namespace

std::vector<std::string> LintTouchTargets(const std::string& contentDir, const std::string& scene) {
  HostConfig cfg;
  cfg.contentDir = contentDir;
  Host host(cfg);
  host.log().echo = false;
  host.LoadBuildOrder();
  host.LoadSceneNow(scene);
  SpriteBoxes boxes;
  boxes.Load(contentDir);
  std::vector<std::string> out;
  for (ObjectRef root : host.world().Roots()) ShowScaledAway(root);
  for (ObjectRef root : host.world().Roots()) Visit(root, scene, boxes, out);
  return out;
}

}  // namespace dk::test
