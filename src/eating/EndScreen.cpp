#include "eating/AlbumCamera.hpp"
#include "eating/EatScript.hpp"
#include "game/EndScreens.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "game/EndRow.inl"

namespace {
constexpr float kSlide = 1;
constexpr float kEatAgainDelay = 10;  // eat first; making it whole comes later
}  // namespace

void BringEndButtons(std::string_view nextButton) {
  dk::Tween::MoveX(dk::ObjectRef::Find(nextButton), 22.35f, kSlide);
  dk::Tween::MoveY(dk::ObjectRef::Find("rateus"), 4.2f, kSlide);
  dk::Tween::MoveY(dk::ObjectRef::Find("hoome"), 4.22f, kSlide);
  dk::Tween::MoveY(dk::ObjectRef::Find("text"), 3, kSlide);
}

void MakeEatable(dk::ObjectRef dessert) {
  if (!dessert) return;
  if (auto* r = dessert.GetComponent<dk::SpriteRenderer>())
    r->maskInteraction = dk::MaskInteraction::VisibleOutsideMask;
  if (auto* t = dessert.GetComponent<dk::ToolkitSprite>())
    t->maskInteraction = dk::MaskInteraction::VisibleOutsideMask;
  // The dessert's own masks (the guides it was piped in) go; its BiteShape
  // outlines stay, as they keep the bitten edge on the dessert.
  if (auto* m = dessert.GetComponent<dk::SpriteMask>(); m && dessert.Name() != kBiteShape)
    m->enabled = false;
  for (int i = 0, n = dessert.ChildCount(); i < n; ++i) MakeEatable(dessert.Child(i));
}

void AttachEating() {
  dk::ObjectRef bg = dk::ObjectRef::Find("bg");
  // Attached twice, every touch would bite twice.
  if (!bg.Require() || bg.GetComponent<EatScript>()) return;
  bg.AddComponent<FinalScene>();
  bg.AddComponent<EatScript>();
  if (AlbumCamera* cam = FindAlbumCamera()) cam->Show();
}

void BringEatAgain() {
  dk::Tween::Move(dk::ObjectRef::Find("eatagain"), kEatAgainAt, kSlide).SetDelay(kEatAgainDelay);
}

}  // namespace dk::game
