// StopAni's egg and mixing handlers, kept beside the bowl scripts whose
// record they change: a cracked egg fills its bowl layer, the finished mixer
// clears the table and shows the next button.
#include <string>
#include <vector>

#include "feedback/StopAni.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/Pour.hpp"
#include "ingredients/UnicornCol.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;
using dk::Ease;
using dk::ObjectRef;
namespace Tween = dk::Tween;

namespace {
// Compared with the active scene's build index, so it has to change when the build order does.
constexpr int kOilScene = 26;

// Every object of that name, active or not, in hierarchy order.
void CollectNamed(ObjectRef o, const std::string& name, std::vector<ObjectRef>& out) {
  if (o.Name() == name) out.push_back(o);
  for (int i = 0, n = o.ChildCount(); i < n; ++i) CollectNamed(o.Child(i), name, out);
}
// The matches are gathered into a list first, so a caller can destroy them without disturbing the
// walk through the hierarchy.
std::vector<ObjectRef> AllNamed(const dk::World& w, const std::string& name) {
  std::vector<ObjectRef> out;
  for (ObjectRef r : w.Roots()) CollectNamed(r, name, out);
  return out;
}
}  // namespace

// A scene may hold both bowl scripts, and the eggs must record into the right one. The oil scene
// prefers BFCol and other scenes prefer UnicornCol; each falls back to the other, so null means
// neither exists.
BowlState* StopAni::EggBowl() {
  BowlState* bf = dk::FindObjectOfType<BFCol>();
  BowlState* unicorn = dk::FindObjectOfType<UnicornCol>();
  if (dk::ActiveSceneBuildIndex() == kOilScene) return bf ? bf : unicorn;
  return unicorn ? unicorn : bf;
}

void StopAni::StopEggUnicorn() {
  BowlState* bowl = EggBowl();
  if (!bowl) {
    dk::LogWarn("StopAni.StopEggUnicorn: the scene has no bowl script");
    return;
  }
  // EggSound destroys the object found under this name, so `name` should not be read after that
  // call.
  const std::string& name = gameObject().Name();
  if (name == "egg0") {
    bowl->A = true;
    if (ObjectRef layer = ContentRef(bowl->BowlInItems, 2, "StopAni.BowlInItems"))
      layer.SetActive(true);
    EggSound("egg0", *bowl);
  } else if (name == "egg1") {
    bowl->B = true;
    if (ObjectRef layer = ContentRef(bowl->BowlInItems, 3, "StopAni.BowlInItems"))
      layer.SetActive(true);
    EggSound("egg1", *bowl);
  }
  // The eggs may come in either order. If egg1 is first, only B is set and nothing moves; egg0
  // then sets A and the next container hops in.
  if (bowl->A && bowl->B) {
    const char* next = dk::ActiveSceneBuildIndex() == kOilScene ? "Oil" : "Sugar";
    Tween::Jump(ObjectRef::Find(next), {2.26f, -1.82f, 0}, 1, 1, 1).SetEase(Ease::InOutBack);
  }
}

void StopAni::EggSound(const char* egg, BowlState& bowl) {
  bowl.PlayRandomSound();
  ObjectRef::Find(egg).Destroy();
  // Bumps the object named "bowl", looked up separately from the script that holds the record.
  BowlBump(ObjectRef::Find("bowl"));
}

void StopAni::StopMixingunicorn() {
  StopMixing(dk::FindObjectOfType<UnicornCol>());
}
void StopAni::StopMixingBF() {
  StopMixing(dk::FindObjectOfType<BFCol>());
}

// `bowl` may be null: only the random sound depends on it, and the rest of the clearing up still
// runs.
void StopAni::StopMixing(BowlState* bowl) {
  ObjectRef::Find("LoadingBar").Destroy();
  Tween::MoveX(NextBtn, 2.089f, 1).SetEase(Ease::OutBack);
  if (bowl) bowl->PlayRandomSound();
  brindle::particles_1();
  ObjectRef::Find("ParticleSystem111").Destroy();
  // The mixer not chosen has the same name and waits inactive: both go.
  for (ObjectRef m : AllNamed(world(), "Mixer-1")) m.Destroy();
  if (auto* a = ObjectRef::Find("MixingAni").GetComponent<dk::Animator>()) a->enabled = false;
  ObjectRef bowlObject = ObjectRef::Find("bowl");
  // The punch and the slide to the centre start together; the punch is over after half of the
  // one-second slide.
  Tween::PunchScale(bowlObject, {0.3f, 0.3f, 0}, 0.5f, 1, 0.5f).SetEase(Ease::InBack);
  Tween::MoveX(bowlObject, 0, 1).SetEase(Ease::InBack);
}

DK_EXTEND_CLASS(StopAni, Mixing) {
  c.Handler("StopEggUnicorn", &StopAni::StopEggUnicorn)
      .Handler("StopMixingunicorn", &StopAni::StopMixingunicorn)
      .Handler("StopMixingBF", &StopAni::StopMixingBF);
}

}  // namespace dk::game
