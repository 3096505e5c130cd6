// ToppingFamily: the topping scene shared by ToppingScript and FToppingScr.
// Toppings chosen from scrolling panels fly from the touch to one of five
// slots on the dessert; once slots 1 to 4 are filled the next button comes
// in, and the end-screen routine turns the scene into the end screen where
// the dessert is eaten. The members differ only in their ToppingMember row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Event.hpp"
#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

// What a member changes (see ToppingScript.cpp and FToppingScr.cpp).
struct ToppingMember {
  const char* name;
  bool slot2Counts;               // does slot 2 count toward the next button?
  std::array<int, 2> hideOnDel;   // "Pattern" children hidden when slot 1 lands (-1: none)
  std::array<int, 2> hideOnDel3;  // ... and when slot 4 lands
  const char* dessertPart;        // what Next1 puts under "cake-base" (looked up)
  bool moveBothAxes;              // Next1 moves cake-base to `dessertAt`, else only its y
  dk::Vec3 dessertAt;
  float moveSeconds;
  float dessertScale;
};

class ToppingFamily : public dk::Behaviour {
 public:
  dk::Vec3 screenPoint;
  dk::Vec3 offset;
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  std::vector<dk::ObjectRef> topping1, topping2, topping3, topping4;
  dk::ObjectRef TemplateMain;
  std::vector<std::string> Shape1, Shape2, Shape3, Shape3B, Shape4;
  std::vector<dk::ObjectRef> Pannels;
  bool A = false, B = false, C = false, D = false, E = false;
  bool top1 = false;
  int topint = 0, topint1 = 0;
  bool top2 = false;
  int topint2 = 0;
  bool top3 = false;
  int topint3 = 0;
  bool top4 = false;
  int topint4 = 0;
  bool top5 = false;
  int topint5 = 0;
  bool top6 = false;

  void Start() override;
  void OnTouchDown() override { Place(); }

  // Panel tabs: show panel 0..3 and scroll it into view.
  void Select() { ShowPanel(0); }
  void Select1() { ShowPanel(1); }
  void Select2() { ShowPanel(2); }
  void Select3() { ShowPanel(3); }
  // Topping buttons: choose topping `select` for slot 1..5 and place it.
  void Shape1Deco(int select) { Choose(0, select); }
  void Shape2Deco(int select) { Choose(1, select); }
  void Shape3Deco(int select) { Choose(2, select); }
  void Shape3DecoB(int select) { Choose(3, select); }
  void Shape4Deco(int select) { Choose(4, select); }
  // Landing of a flying copy on slot 1..5.
  void Del() { Land(0); }
  void Del1() { Land(1); }
  void Del2() { Land(2); }
  void Del3() { Land(3); }
  void Del4() { Land(4); }
  void Sound();
  void crea();

  // The end screen; each runs once however often its button is pressed.
  dk::Routine Next1();
  void EatAgain();
  dk::Routine home();
  dk::Routine replay();
  dk::Routine rate();

  // Places a copy for every pending slot when the touch is inside the box.
  void Place();

  // The highest sorting order a flying copy may take: above the dessert,
  // below the feedback sparks and praise.
  static constexpr int kCopyOrderCeiling = 49;

 protected:
  explicit ToppingFamily(const ToppingMember& member) : member_(&member) {}
  // The end-screen routine with `dessertAt` (and, when `dropPanels`, the
  // topping panels going away).
  dk::Routine EndScreen(dk::Vec3 dessertAt, bool moveBothAxes, bool dropPanels);
  bool endStarted_ = false;

 private:
  struct Slot;
  static const std::array<Slot, 5> kSlots;
  void ShowPanel(int k);
  void Choose(int slot, int select);
  void Land(int slot);
  // The chosen sprite of a slot, or nullptr (logged) when the index is out of range.
  const std::string* ChosenSprite(int slot);
  bool NextButtonDue() const;
  const ToppingMember* member_;
};

}  // namespace dk::game
