#include "cream/BFCreaming.hpp"

#include "feedback/brindle.hpp"
#include "game/Doors.hpp"
#include "game/GameManager.hpp"
#include "game/SceneFlow.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "cream/CreamLanding.inl"

using brindle_namespace::brindle;

namespace {
constexpr int kFinalCode = 17;

constexpr float kNextX = 2.2f, kNextDelay = 0.2f;
// The top layer's jump: after 0.5 s, over 1 s.
constexpr float kTopLands = 1.5f;

void NextIn() {
  dk::Tween::MoveX(dk::ObjectRef::Find("Next"), kNextX, 1)
      .SetEase(dk::Ease::InBack)
      .SetDelay(kNextDelay);
}

// The bag leaves and the poured bowl comes back to be poured again.
void BowlBack(CreamingFamily& s) {
  static_cast<BFCreaming&>(s).TopLanded();
  dk::Tween::MoveX(dk::ObjectRef::Find("LineDrawer"), 10, 1);
  dk::ObjectRef bowl = dk::ObjectRef::Find("bowl");
  dk::ObjectRef me = s.gameObject();
  dk::Tween::Move(bowl, {1.77f, 2.33f, 0}, 1).OnComplete([me] {
    if (auto* bf = me.GetComponent<BFCreaming>()) bf->First();
  });
  dk::Tween::Rotate(bowl, {0, 0, 0}, 1);
}

void LastPass(CreamingFamily& s) {
  static_cast<BFCreaming&>(s).LastPassPiped();
}

// The last pass brings Next only when no bowl is left (LastPassPiped).
constexpr CreamPass LastPassRow() {
  CreamPass p = Closing("Done2", 0, 1, 1, &brindle::amazing);
  p.nextX = 0;
  p.extra = &LastPass;
  return p;
}

constexpr CreamPass kPasses[] = {
    CakeJump("Done1", "Cake2", landing::berry::Cake2, "Done2", 0, 0, &brindle::good_job, &BowlBack),
    LastPassRow(),
};

void EnableCake() {
  if (auto* cake = dk::ObjectRef::Find("Cake1").GetComponent<dk::BoxCollider3D>())
    cake->enabled = true;
}
}  // namespace

bool BFCreaming::AllPoured() const {
  for (bool p : poured_)
    if (!p) return false;
  return true;
}

void BFCreaming::LayerPoured(Layer layer) {
  if (layer < 0 || layer >= kCakeLayers) return;
  poured_[layer] = true;
  if (piped_ && AllPoured()) NextIn();
}

void BFCreaming::TopLanded() {
  topOn_ = true;
  if (poured_[kFrosting]) ShowCherry(kTopLands);
}

void BFCreaming::LastPassPiped() {
  piped_ = true;
  if (AllPoured())
    NextIn();
  else
    EnableCake();  // the bowls still full can be poured now
}

std::span<const CreamPass> BFCreaming::Passes() const {
  return kPasses;
}

void BFCreaming::Start() {
  GameManager::Instance().OneTime = false;
}

void BFCreaming::First() {
  dk::ObjectRef bowl = dk::ObjectRef::Find("bowl");
  bowl.SetName("bowl1");
  AddDrag(bowl, "BFDrag");
  if (auto* anim = bowl.GetComponent<dk::Animator>()) anim->enabled = true;
  if (auto* box = bowl.GetComponent<dk::BoxCollider3D>()) box->enabled = true;
  GameManager::Instance().OneTime = true;
  dk::Tween::Fade(dk::ObjectRef::Find("CreamTopBF1"), 1, 0);
  // The cake switched itself off after the first bowl; it must take this one.
  EnableCake();
}

// Leaves for a fixed destination at once, with no pause.
void BFCreaming::Next1() {
  GoToDestination(kFinalCode);
}

DK_REGISTER_CLASS(BFCreaming) {
  c.Looks({"LineDrawer", "bowl", "CreamTopBF1", "Cake1", "Next"});
  RegisterCreamingPasses(c);
  c.Field("Bowl", &BFCreaming::Bowl).Field("Bowl1", &BFCreaming::Bowl1);
  c.Handler("Next1", &BFCreaming::Next1);
}

}  // namespace dk::game
