/*
 * Runs a cake scene from colour filling through topping throwing to the end screen. A finished
 * fill enters through Add, which counts it in GameManager's Colo and gives the bag a fresh drag
 * tool half a second later; the seventh opens the topping canvas. Tab presses counted in top then
 * bring in the next button, ToppingSelect gathers copies under "Holder", and Next1 makes that
 * holder eatable. The counters live in the shared GameManager rather than in this object, so Start
 * has to reset them before the first fill.
 */
#include "decorating/SceneFive.hpp"

#include "feedback/brindle.hpp"
#include "game/AutoScroll.hpp"
#include "game/ContentList.hpp"
#include "game/Doors.hpp"
#include "game/EndScreens.hpp"
#include "game/GameManager.hpp"
#include "game/SceneFlow.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/HashTween.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kNextButtonIn = 2.35f, kNextButtonOut = 22.35f;
constexpr float kEndButtonsY = 3.62f, kEndTextY = 2.51f;
// Where thrown toppings land.
constexpr float kLandXMin = -1.75f, kLandXMax = 1.75f, kLandYMin = -1.33f, kLandYMax = 1.11f;

dk::ObjectRef Named(const char* n) {
  return dk::ObjectRef::Find(n);
}
void Play(const char* n) {
  Named(n).Get<dk::AudioSource>().Play();
}

// The sprite name ("collection/name" → "name") on the UI button under the finger.
std::string PressedButtonSprite(const dk::Input& input) {
  // Only the topmost hit is looked at, so something without a UI part or an image lying over the
  // button gives an empty name.
  auto top = dk::TopmostUnderPointer(input.pointer().position);
  if (!top || !top->ui) return {};
  auto* image = top->object.GetComponent<dk::UIImage>();
  if (!image) return {};
  const std::string& s = image->sprite;
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}
}  // namespace

void SceneFive::Start() {
  GameManager& gm = GameManager::Instance();
  gm.Colo = 0;
  gm.correct = true;
  gm.top = 0;
  gm.Count = 0;
  Enable.SetActive(false);
}

void SceneFive::Add() {
  Play("well");
  GameManager::Instance().Colo += 1;
  StartRoutine(AttchDrag());
}

dk::Routine SceneFive::AttchDrag() {
  co_await dk::Wait(0.5f);
  AddDrag(Named("Pipe"), "FancyDrag1");
  GameManager& gm = GameManager::Instance();
  gm.correct = true;
  // The test is for equality, so with kFills at 7 an eighth fill would not open the canvas or play
  // "Come" again.
  if (gm.Colo == kFills) {
    Play("Come");
    Enable.SetActive(true);
  }
}

void SceneFive::Tab(int k) {
  brindle::click();
  // The loop hides the other panels before the range check. With two panels, Wafers (k = 2) hides
  // both, logs the short list and still counts as a press.
  for (int i = 0; i < int(Pannel.size()); ++i) Pannel[size_t(i)].SetActive(i == k);
  if (k >= int(Pannel.size())) ReportShortList("SceneFive.Pannel", k);
  StartRoutine(AutoScroll(Named("Panel1"), 1, 0, 0.5f));
  GameManager& gm = GameManager::Instance();
  // Repeated presses of one tab count too: three on Candy take top from 0 to 3 and bring the
  // button in. Later presses repeat the move to the same x.
  gm.top += 1;
  if (gm.top >= kTabPressesForNext) dk::Tween::MoveX(Named("Button"), kNextButtonIn, 1);
}

void SceneFive::ToppingSelect() {
  Play("top");
  // When no sprite is found under the finger, name keeps its last value and the copy shows that
  // topping again.
  if (std::string pressed = PressedButtonSprite(input()); !pressed.empty()) name = pressed;
  dk::ObjectRef a = Named("a");
  if (!a.Require()) return;
  dk::Vec3 from = a.Position();
  dk::ObjectRef copy = world().Instantiate(a, {from.x, from.y, 0});
  copy.SetEulerAngles({0, 0, 0});
  copy.Get<dk::ToolkitSprite>().SetSprite(name);
  // Next1 walks the children of "Holder", so a topping parented elsewhere would keep its drag tool
  // and collider.
  copy.SetParent(Named("Holder"), true);
  dk::Vec3 to{dk::RandomRange(kLandXMin, kLandXMax), dk::RandomRange(kLandYMin, kLandYMax), 0};
  dk::Tween::Jump(copy, to, 4, 1, 0.5f);
  dk::Tween::Scale(copy, dk::Vec3{0.5f, 0.5f, 1}, 0.8f);
  dk::HashTween::RotateBy(copy, 'z', -360, 0.8f, "linear");
}

dk::Routine SceneFive::Next1() {
  Play("well");
  co_await dk::Wait(0.5f);
  Enable.SetActive(false);
  dk::Tween::MoveY(Named("rateus"), kEndButtonsY, 1);
  dk::Tween::MoveY(Named("hoome"), kEndButtonsY, 1);
  dk::Tween::MoveY(Named("text"), kEndTextY, 1);
  dk::Tween::MoveX(Named("Button"), kNextButtonOut, 1);
  AttachEating();
  dk::ObjectRef holder = Named("Holder");
  // The child count can be taken once because the loop strips components and leaves the children
  // in place.
  for (int i = 0, n = holder.ChildCount(); i < n; ++i) {
    dk::ObjectRef topping = holder.Child(i);
    RemoveDrag(topping, "FancyDrag2");
    topping.RemoveComponent<dk::BoxCollider3D>();
  }
  MakeEatable(holder);  // a bite takes the candies it lands on too
  BringEatAgain();
}

void SceneFive::EatAgain() {
  // The qualified name reaches the shared function; a bare EatAgain() would call this method again
  // without end.
  dk::game::EatAgain();
}

dk::Routine SceneFive::home() {
  return HomeRoutine([] { Play("Click"); });
}
dk::Routine SceneFive::replay() {
  return ReplayRoutine([] { Play("Click"); });
}
dk::Routine SceneFive::rate() {
  return RateRoutine([] { Play("Click"); });
}

DK_REGISTER_CLASS(SceneFive) {
  c.Looks({"well", "Come", "Click", "top", "Pipe", "Panel1", "Button", "a", "Holder", "rateus",
           "hoome", "text", "bg", "eatagain", "ToppingParentEat"})
      .Looks(brindle::LookupNames());
  c.Field("Enable", &SceneFive::Enable)
      .Field("Pannel", &SceneFive::Pannel)
      .Field("name", &SceneFive::name)
      .Field("Lineparent", &SceneFive::Lineparent)
      .Field("LineDraw", &SceneFive::LineDraw)
      .Field("ColliderAll", &SceneFive::ColliderAll)
      .Field("CreamSp", &SceneFive::CreamSp);
  // The handlers for the cream passes, Done1 to FinalDone and Done, are added in
  // SceneFivePasses.cpp.
  c.Handler("Add", &SceneFive::Add)
      .Handler("Candy", &SceneFive::Candy)
      .Handler("Sprinkles", &SceneFive::Sprinkles)
      .Handler("Wafers", &SceneFive::Wafers)
      .Handler("ToppingSelect", &SceneFive::ToppingSelect)
      .Handler("Next1", &SceneFive::Next1)
      .Handler("EatAgain", &SceneFive::EatAgain)
      .Handler("home", &SceneFive::home)
      .Handler("replay", &SceneFive::replay)
      .Handler("rate", &SceneFive::rate);
}

}  // namespace dk::game
