#include "ingredients/FancyDrag1.hpp"

#include <string>

#include "feedback/FollowMouse.hpp"
#include "feedback/brindle.hpp"
#include "game/Doors.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "ingredients/PlainSpots.inl"

namespace {
constexpr float kButtonIn = 2.25f;
const dk::Vec3 kPipeAway{100.98f, kPipeHome.y, 0};  // after the last piece
constexpr float kPipeBackAfter = 3.6f;
constexpr float kReturnSeconds = 0.2f;

dk::ObjectRef Named(const char* name) {
  return dk::ObjectRef::Find(name);
}

// The drag script of `o`, removed `delay` seconds from now unless it already went.
void RemoveLater(dk::ObjectRef o, Component* self, float delay) {
  // The pointer is compared, not followed: if the script has already gone, or the object now
  // carries a different FancyDrag1, nothing is removed.
  dk::Tween::Delay(
      delay,
      [o, self] {
        if (o.GetComponent<FancyDrag1>() == self) o.RemoveComponentPtr(self);
      },
      o);
}
}  // namespace

void FancyDrag1::OnTouchDown() {
  drag::SetColor(Named("hand"), {1, 1, 1, 1});
  TakeOffset();
  drag::SetCursorVisible(input(), false);
  ActionDownEvent.Invoke();
  defPos = gameObject().Position();
}

void FancyDrag1::OnTouchDrag() {
  dk::ObjectRef self = gameObject();
  self.SetPosition(Target());
  dk::Vec3 p = self.Position();
  const std::string tag = self.Tag();
  const std::string& name = self.Get()->name;
  if (tag == "1" && drag::Inside(p.x, 0, 1.36f) && drag::Inside(p.y, 0.75f, 2.75f)) {
    PourBatter();
  } else if (tag == "2" && drag::Inside(p.y, 0.6f, 2.75f)) {
    IntoOven();
  } else if (name == "Knif" && drag::Inside(p.x, 0, 1.36f) && drag::Inside(p.y, -2.5f, -0.35f)) {
    // The gate is GameManager.correct, which FillPiece clears, so later frames inside the zone do
    // not colour another piece.
    StartCutting();
  } else if (name == "Pipe" && GameManager::Instance().correct &&
             drag::Inside(p.x, -1.45f, 2.36f) && drag::Inside(p.y, -0.3f, 2.47f)) {
    FillPiece();
  }
  ActionMoveEvent.Invoke();
}

void FancyDrag1::PourBatter() {
  dk::ObjectRef self = gameObject();
  self.RemoveComponentPtr(this);
  drag::RemoveBoxCollider(self);
  drag::RemoveWobble(self);
  drag::SetAlpha(Named("hand"), 0);
  drag::PlayAudio("Put");
  self.Destroy();
  dk::Tween::Scale(Named("s1"), dk::Vec3{1, 1, 1}, 0);
  dk::Tween::MoveX(Named("Button"), kButtonIn, 1).SetEase(dk::Ease::Linear);
  dk::ObjectRef p = Named("P");
  p.Get<dk::ParticleEmitter>().Play();
  p.Get<dk::AudioSource>().Play();
}

void FancyDrag1::IntoOven() {
  dk::ObjectRef self = gameObject();
  self.RemoveComponentPtr(this);
  drag::RemoveBoxCollider(self);
  drag::RemoveWobble(self);
  dk::ObjectRef glass = Named("Glass");
  glass.Get<dk::ToolkitButton>().enabled = false;
  drag::PlayAudio("t");
  Oven* oven = DoorIn<Oven>(Named("Scene_3"));
  if (!oven) dk::LogWarn("FancyDrag1: \"Scene_3\" has no SceneThree; the oven will not bake");
  dk::Tween::Move(self, kInOven, 0.1f).OnStart([oven_ref = Named("Scene_3")] {
    if (auto* s = DoorIn<Oven>(oven_ref)) s->Close();
  });
  if (oven) oven->ShowGlass(1);
  dk::Tween::Scale(glass, dk::Vec3{1, 1, 1}, 1).SetDelay(0);
}

void FancyDrag1::StartCutting() {
  dk::ObjectRef self = gameObject();
  self.RemoveComponentPtr(this);
  drag::RemoveBoxCollider(self);
  Named("Knif").Get<dk::ToolkitSprite>().SetSprite("knife");
  drag::SetAlpha(Named("hand"), 0);
  drag::PlayAudio("see");
  Named("Knif").Get<FollowMouse>().enabled = true;
  if (auto* cut = DoorOn<CuttingCheck>(Named("CakeCream"), "RaycastCheck6")) cut->StartChecking();
  if (auto* count = DoorOn<CuttingCheck>(Named("ColliderContainer"), "RayCastCount"))
    count->StartChecking();
}

void FancyDrag1::FillPiece() {
  GameManager& gm = GameManager::Instance();
  int k = gm.Colo;
  // Only pieces "1".."7" exist; a count past them has nothing left to colour.
  if (k < 0 || k >= kPieces) return;
  dk::Tween::ColorTo(dk::ObjectRef::Find(std::to_string(k + 1)), {1, 1, 1, 1}, kFillSeconds);
  brindle_namespace::brindle::colour_pick();
  drag::SetAlpha(Named("hand"), 0);
  gm.correct = false;
  dk::ObjectRef pipe = Named("Pipe");
  dk::Tween::Move(pipe, k == kPieces - 1 ? kPipeAway : kPipeHome, 0.1f)
      .SetDelay(kPipeBackAfter)
      .OnComplete([scene = Named("Scene_5")] {
        if (auto* s = DoorIn<PieceFilling>(scene)) s->PieceFilled();
      });
  RemoveLater(gameObject(), this, kFillSeconds);
}

void FancyDrag1::OnTouchUp() {
  drag::SetAlpha(Named("hand"), 0);
  const std::string tag = gameObject().Tag();
  if (tag == "1" || tag == "2") dk::Tween::Move(gameObject(), defPos, kReturnSeconds);
  drag::SetCursorVisible(input(), true);
  ActionUpEvent.Invoke();
}

DK_REGISTER_CLASS(FancyDrag1) {
  c.Looks({"hand", "ColourPick"});
  c.LooksIfPresent({"Put",
                    "s1",
                    "Button",
                    "P",
                    "Glass",
                    "t",
                    "Scene_3",
                    "Knif",
                    "see",
                    "CakeCream",
                    "ColliderContainer",
                    "Pipe",
                    "Scene_5",
                    "1",
                    "2",
                    "3",
                    "4",
                    "5",
                    "6",
                    "7"});
}

}  // namespace dk::game
