/*
 * Lets the player put chosen toppings on a dessert and then turns the scene into the eating
 * screen. A button stores an index and a pending flag for its slot; Place turns pending slots into
 * copies that fly from the touch, and Land shows the topping on the slot's display object when the
 * jump ends. The slots share this one path and differ only in their kSlots row, while differences
 * between scenes come from the ToppingMember row. Land also brings in the next button, which leads
 * to EndScreen.
 */
#include "decorating/ToppingFamily.hpp"

#include <algorithm>

#include "feedback/brindle.hpp"
#include "game/AutoScroll.hpp"
#include "game/ContentList.hpp"
#include "game/EndScreens.hpp"
#include "game/SceneFlow.hpp"
#include "game/TouchPoint.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

// The member pointers let one static table serve every instance: a row names which fields to use,
// and `this->*` picks them from the object at hand.
struct ToppingFamily::Slot {
  bool ToppingFamily::*pending;
  int ToppingFamily::*index;
  std::vector<std::string> ToppingFamily::*sprites;
  bool ToppingFamily::*filled;
  const char* display;
  int copyOrder;  // 0: the template's own
  dk::Vec3 punch;
  bool clickOnLanding;
  bool logsDone;  // the landing writes "DOne Sprite" when it brings the next button
};

using F = ToppingFamily;
// The field numbers do not run in step: slot 2 pairs top2 with topint1, and slot 4 takes its
// sprites from Shape3B. Slots 1 and 5 share the display "Pattern", so the later landing decides
// what it shows.
const std::array<F::Slot, 5> F::kSlots = {{
    {&F::top1, &F::topint, &F::Shape1, &F::A, "Pattern", 0, {0.1f, 0.1f, 0}, true, false},
    {&F::top2, &F::topint1, &F::Shape2, &F::B, "Pattern1", 100, {0.4f, 0.4f, 0}, true, false},
    {&F::top3, &F::topint2, &F::Shape3, &F::C, "Pattern2", 100, {0.4f, 0.4f, 0}, true, true},
    {&F::top4, &F::topint3, &F::Shape3B, &F::D, "Pattern3", 100, {0.4f, 0.4f, 0}, true, true},
    {&F::top5, &F::topint4, &F::Shape4, &F::E, "Pattern", 0, {0.4f, 0.4f, 0}, false, true},
}};

namespace {
constexpr float kBox = 12;  // touches beyond this many units place nothing
// The copy has to outlive its jump: at 1.5 s against 1 s, the landing comes before the copy is
// destroyed.
constexpr float kJumpSeconds = 1, kPunchSeconds = 2, kCopyLife = 1.5f;
}  // namespace

void ToppingFamily::Start() {
  A = B = C = D = E = false;
}

void ToppingFamily::ShowPanel(int k) {
  brindle::click();
  // Returning before the loop leaves the current panel open when the requested one does not exist.
  if (k >= int(Pannels.size())) {
    ReportShortList(std::string(member_->name) + ".Pannels", k);
    return;
  }
  for (int i = 0; i < int(Pannels.size()); ++i) Pannels[i].SetActive(i == k);
  if (dk::ObjectRef view = dk::ObjectRef::Find("Panel (1)"))
    StartRoutine(AutoScroll(view, 1, 0, 2));
}

void ToppingFamily::Choose(int slot, int select) {
  this->*kSlots[slot].index = select;
  // The flag outlives this call if Place finds no usable touch. OnTouchDown calls Place as well,
  // so the choice is then placed by the next touch inside the box.
  this->*kSlots[slot].pending = true;
  Place();
}

const std::string* ToppingFamily::ChosenSprite(int slot) {
  const Slot& s = kSlots[slot];
  const std::vector<std::string>& sprites = this->*s.sprites;
  int i = this->*s.index;
  if (i >= 0 && i < int(sprites.size())) return &sprites[i];
  dk::LogWarn(std::string(member_->name) + ": slot " + std::to_string(slot + 1) +
              " has no topping " + std::to_string(i) + "; skipped");
  return nullptr;
}

void ToppingFamily::Place() {
  if (auto p = TouchWorldPoint(input(), screenPoint.z)) {
    offset = *p;
    // The bounds are strict: x = 11.9 places a topping, x = 12 does not.
    bool inside = p->x > -kBox && p->x < kBox && p->y > -kBox && p->y < kBox;
    for (int s = 0; inside && s < int(kSlots.size()); ++s) {
      const Slot& slot = kSlots[s];
      if (!(this->*slot.pending)) continue;
      brindle::click();
      // Cleared before the sprite is checked, so a choice with a bad index is logged once and not
      // retried on the next touch.
      this->*slot.pending = false;
      const std::string* sprite = ChosenSprite(s);
      if (!sprite || !TemplateMain.Require()) continue;
      dk::ObjectRef copy =
          world().Instantiate(TemplateMain, {p->x, p->y, 0}, dk::ObjectRef::Find("ToppingParent"));
      copy.SetEulerAngles({0, 0, 0});
      auto& r = copy.Get<dk::SpriteRenderer>();
      r.sprite = *sprite;
      // A row's 100 is cut to the ceiling of 49, which keeps the copy below the feedback sparks; 0
      // leaves the template's order alone.
      if (slot.copyOrder) r.sortingOrder = std::min(slot.copyOrder, kCopyOrderCeiling);
      r.maskInteraction = dk::MaskInteraction::None;
      dk::ObjectRef self = gameObject();
      dk::Tween::Jump(copy, dk::ObjectRef::Find(slot.display).Position(), 1, 1, kJumpSeconds)
          .OnComplete([self, s] {
            if (auto* family = self.GetComponent<ToppingFamily>()) family->Land(s);
          });
      dk::Tween::PunchScale(copy, slot.punch, kPunchSeconds, 1, 1).SetEase(dk::Ease::InBack);
      copy.Destroy(kCopyLife);
    }
  }
  // This part runs without a placement too, and also for button presses, since Choose goes through
  // Place.
  input().cursorVisible = false;
  ActionDownEvent.Invoke();
}

// Slot 5 (E) is not needed here. Where slot2Counts is false, slots 1, 3 and 4 are enough.
bool ToppingFamily::NextButtonDue() const {
  return A && (B || !member_->slot2Counts) && C && D;
}

void ToppingFamily::Land(int slot) {
  const Slot& s = kSlots[slot];
  this->*s.filled = true;
  dk::ObjectRef display = dk::ObjectRef::Find(s.display);
  auto& r = display.Get<dk::SpriteRenderer>();
  r.enabled = true;
  // Del to Del4 come in here without passing Place, so the index is checked again. If it is out of
  // range the display keeps its sprite, yet the slot counts as filled.
  if (const std::string* sprite = ChosenSprite(slot)) r.sprite = *sprite;
  brindle::hit(display);
  if (s.clickOnLanding) brindle::click();
  auto hide = [](const std::array<int, 2>& children) {
    // Scaling to zero hides a child but keeps it in place, so the indexes in the member row stay
    // valid.
    for (int i : children)
      if (i >= 0) dk::ObjectRef::Find("Pattern").Child(i).SetLocalScale({0, 0, 0});
  };
  if (slot == 0) hide(member_->hideOnDel);
  if (slot == 3) hide(member_->hideOnDel3);
  if (slot == 4) dk::Tween::MoveX(dk::ObjectRef::Find("Next"), 2.5f, 1).SetEase(dk::Ease::OutBack);
  if (NextButtonDue()) {
    if (s.logsDone) dk::LogInfo("DOne Sprite");
    dk::Tween::MoveX(dk::ObjectRef::Find("ButtonNext"), 2.66f, 1);
  }
}

void ToppingFamily::Sound() {
  dk::ObjectRef::Find("click-8").Get<dk::AudioSource>().Play();
}

void ToppingFamily::crea() {
  dk::ObjectRef::Find("particles22").Get<dk::ParticleEmitter>().Play();
  dk::ObjectRef::Find("particles23").Get<dk::ParticleEmitter>().Play();
  dk::ObjectRef::Find("P2").Get<dk::AudioSource>().Play();
}

dk::Routine ToppingFamily::Next1() {
  return EndScreen(member_->dessertAt, member_->moveBothAxes, true);
}

dk::Routine ToppingFamily::EndScreen(dk::Vec3 dessertAt, bool moveBothAxes, bool dropPanels) {
  // A second tap (or the other next button) must not run the end screen again:
  // every bite would then land twice.
  if (endStarted_) co_return;
  // Set before the first wait, so a press during that half second already finds it true.
  endStarted_ = true;
  brindle::amazing();
  brindle::particles_1();
  dk::ObjectRef base = dk::ObjectRef::Find("cake-base");
  // Parented before the move and the scaling, so that this part travels and resizes with the base.
  dk::ObjectRef::Find(member_->dessertPart).SetParent(base);
  co_await dk::Wait(0.5f);
  if (moveBothAxes)
    dk::Tween::Move(base, dessertAt, member_->moveSeconds);
  else
    dk::Tween::MoveY(base, dessertAt.y, member_->moveSeconds);
  float k = member_->dessertScale;
  dk::Tween::Scale(base, {k, k, 0}, 0.4f);
  if (dropPanels)
    for (const char* name :
         {"Canvas", "eyes-icon", "eyes-icon (1)", "eyes-icon (2)", "eyes-icon (3)"})
      dk::ObjectRef::Find(name).Destroy();
  MakeEatable(base);
  BringEndButtons("ButtonNext");
  AttachEating();
  BringEatAgain();
}

void ToppingFamily::EatAgain() {
  dk::game::EatAgain();
}

dk::Routine ToppingFamily::home() {
  return HomeRoutine(brindle::click);
}
dk::Routine ToppingFamily::replay() {
  return ReplayRoutine(brindle::click);
}
dk::Routine ToppingFamily::rate() {
  return RateRoutine(brindle::click);
}

}  // namespace dk::game
