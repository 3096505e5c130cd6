/*
 * Moves the piping bag with the finger and leaves a cream line behind its tip. Touch down stores
 * the bag's local position in GameManager.old_pos and its distance from the finger; each drag step
 * then moves the bag, tests it against the drawing area, and opens, extends or closes the line.
 * Lifting, cancelling, removal in mid-drag and a raised checkdrag1 all end in Release, which
 * returns the bag to old_pos.
 */
#include "cream/DragDrop2D.hpp"

#include "cream/CompleteCheck.hpp"
#include "cream/CreamStrokes.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr float kTouchDepth = 10;  // the z = 0 plane for the usual camera
constexpr float kTopFade = 3;

// Plays or stops the cream sound, which the scene may lack.
void CreamSound(bool play) {
  dk::ObjectRef s = dk::ObjectRef::Find("cream_s");
  dk::AudioSource* a = s.GetComponent<dk::AudioSource>();
  if (!a) {
    dk::LogInfo("Cream Sound Missing");
    return;
  }
  if (play)
    a->Play();
  else
    a->Stop();
}

void TiltBag(dk::ObjectRef bag, float z) {
  // Only a bag with this name tilts. The turn goes to its first child, so the object being dragged
  // keeps its own rotation.
  if (bag.Name() == "ToolParent1")
    dk::Tween::Rotate(bag.Child(0), {0, 0, z}, 0.5f).SetEase(dk::Ease::Linear);
}
}  // namespace

void DragDrop2D::Start() {
  // The corners are read once, in the area's local space, and later compared with the bag's local
  // position, so both parents' spaces must line up.
  BL = lineDrawArea.FindChild("BL").LocalPosition();
  TR = lineDrawArea.FindChild("TR").LocalPosition();
  create_line = false;
}

dk::Vec3 DragDrop2D::TouchWorld() const {
  dk::Camera* cam = dk::Camera::Main();
  // Cancels the offset the drag adds: a bag at x 3 with offset 1 gives 2 here, and 2 + 1 is 3
  // again.
  if (!cam) return gameObject().Position() - offset;  // no camera: stay put
  return cam->ScreenToWorld(input().pointer().position, kTouchDepth);
}

void DragDrop2D::OnTouchDown() {
  pressed_ = true;
  GameManager& gm = GameManager::Instance();
  gm.checkdrag1 = false;
  gm.old_pos = gameObject().LocalPosition();
  TiltBag(gameObject(), -15);
  // Keeps the grab point under the finger: bag at x 3 and finger at 2 give offset 1, so a finger
  // at 4 puts the bag at 5.
  if (!create_line) offset = gameObject().Position() - TouchWorld();
}

void DragDrop2D::OnTouchDrag() {
  // The flag stays up until the next touch down, so further drag steps release again instead of
  // moving the bag.
  if (GameManager::Instance().checkdrag1) {
    Release();
    return;
  }
  if (create_line) return;
  gameObject().SetPosition(TouchWorld() + offset);
  dk::Vec3 p = gameObject().LocalPosition();
  // The bag's own position is tested, not the tip's, and a bag exactly on an edge counts as
  // outside.
  bool inside = p.x > BL.x && p.y > BL.y && p.x < TR.x && p.y < TR.y;
  if (!inside) {
    ResetLine();
    initLine = false;
    CreamSound(false);
    return;
  }
  if (!initLine) {
    if (!MayStart()) return;  // still on its way to the guide
    InitLine();
    initLine = true;
    CreamSound(true);
    dk::ObjectRef top = dk::ObjectRef::Find("CreamTopBF");
    if (top) {
      dk::Tween::Fade(top, 0, kTopFade);
      dk::Tween::Fade(dk::ObjectRef::Find("CreamTopBF1"), 0, kTopFade);
    }
  } else if (isDrawLine && !currLine) {
    // A pass handler wiped the lines while the finger kept piping: go on with
    // a new one, from the next guide for a piping bag.
    ResetLine();
    if (!MayStart()) {
      // Back to the waiting state, so later drag steps ask MayStart again before a line opens.
      initLine = false;
      CreamSound(false);
      return;
    }
    InitLine();
  }
  DrawLine();
}

bool DragDrop2D::MayStart() const {
  if (!startOnGuide) return true;
  auto* check = startingPoint.GetComponent<CompleteCheck>();
  if (!check || !check->completeCheckGO) return true;  // no guide to wait for
  // Margin 0 makes starting stricter than settling, which accepts points up to half a stroke's
  // width outside the boxes.
  return OnGuide(startingPoint.Position(), check->completeCheckGO, 0);
}

void DragDrop2D::OnTouchUp() {
  Release();
}

void DragDrop2D::OnTouchCancel() {
  Release();
}

void DragDrop2D::OnDestroy() {
  // Removed mid-drag without the object going too: it still lets go.
  dk::SceneObject* o = gameObject().Get();
  // Without the `pressed_` test, removing a bag nobody holds would move it to an old_pos that may
  // belong to another drag.
  if (pressed_ && o && !o->destroyPending) Release();
}

void DragDrop2D::TintLine(const dk::Color& tint) {
  line.Get<dk::LineRenderer>().color = tint;
}

void DragDrop2D::Release() {
  pressed_ = false;
  ResetLine();
  initLine = false;
  gameObject().SetLocalPosition(GameManager::Instance().old_pos);
  TiltBag(gameObject(), -65.9f);
  CreamSound(false);
}

void DragDrop2D::DrawLine() {
  AddPoint(startingPoint.Position());
}

void DragDrop2D::InitLine() {
  if (!OpenLine(startingPoint.Position()))
    dk::LogWarn("DragDrop2D on \"" + gameObject().Name() + "\": no line template");
}

DK_REGISTER_CLASS(DragDrop2D) {
  c.LooksIfPresent({"cream_s", "CreamTopBF", "CreamTopBF1"});
  RegisterCreamLine(c);
  c.Field("startingPoint", &DragDrop2D::startingPoint)
      .Field("lineDrawArea", &DragDrop2D::lineDrawArea)
      .Field("create_line", &DragDrop2D::create_line)
      .Field("startOnGuide", &DragDrop2D::startOnGuide);
  c.Handler("Release", &DragDrop2D::Release);
}

}  // namespace dk::game
