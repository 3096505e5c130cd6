// SceneFive: the last plain-cake scene. Seven colour fills with the piping
// bag "Pipe" open the topping canvas; three presses on the topping tabs bring
// the next button; toppings are thrown onto the cake at random spots; the
// next button turns the scene into the end screen (eating, home, replay, rate).
#pragma once

#include <string>
#include <vector>

#include "game/Doors.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class SceneFive : public dk::Behaviour, public PieceFilling {
 public:
  void PieceFilled() override { Add(); }
  dk::ObjectRef Enable;               // the topping canvas, closed until colouring ends
  std::vector<dk::ObjectRef> Pannel;  // 0 candies, 1 sprinkles, 2 wafers
  std::string name;                   // sprite of the topping button last pressed
  dk::ObjectRef Lineparent;
  dk::ObjectRef LineDraw;
  std::vector<dk::ObjectRef> ColliderAll;
  std::vector<dk::ObjectRef> CreamSp;

  // Colo = 0, correct = true, top = 0, Count = 0; the topping canvas closes.
  void Start() override;

  // One colour fill is done: count it, give the bag a new drag tool shortly.
  void Add();
  void Candy() { Tab(0); }
  void Sprinkles() { Tab(1); }
  void Wafers() { Tab(2); }
  // Throws a copy of "a" showing the pressed button's topping onto the cake.
  void ToppingSelect();

  // Cream passes (SceneFivePasses.cpp): each closes pass Count and points the
  // completion check at the next; Done runs once the bag has left.
  void Done1() { ClosePass(0); }
  void Done2() { ClosePass(1); }
  void Done3() { ClosePass(2); }
  void Done4() { ClosePass(3); }
  void Done5() { ClosePass(4); }
  void Done6() { ClosePass(5); }
  void Done7() { ClosePass(6); }
  void FinalDone();
  void Done();

  dk::Routine Next1();
  void EatAgain();
  dk::Routine home();
  dk::Routine replay();
  dk::Routine rate();

  static constexpr int kFills = 7;
  static constexpr int kTabPressesForNext = 3;

 private:
  dk::Routine AttchDrag();
  void ClosePass(int row);
  // CreamSp[i], or empty after a warning when content has no such entry.
  dk::ObjectRef CreamAt(int i) const;
  void Tab(int k);
};

}  // namespace dk::game
