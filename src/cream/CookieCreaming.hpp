// CookieCreaming: the cookie icing scene. Six parts are iced in turn with the
// spoon (the check calls Done1..Done6 by name); between parts the icing
// colour changes and the iced piece hops onto the tower; after the fifth the
// knife scrapes the red piece (KnifeCol). Then the decoration panel, the
// eating stage and the end-screen buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

struct CookiePass;  // one icing pass (CookieCreaming.cpp)

class CookieCreaming : public dk::Behaviour {
 public:
  dk::ObjectRef Parent;                    // carries the icing tool's 2D box collider
  dk::ObjectRef Lineparent;                // the drawn icing lines are its children
  std::vector<dk::ObjectRef> ColliderAll;  // check groups, one per pass
  std::vector<dk::ObjectRef> CreamSp;      // icing parts 0..5, masked until revealed
  std::vector<dk::ObjectRef> INObjs;       // cookie pieces 0..4 that hop onto the tower
  std::vector<std::string> ChangeBowls;    // spoon and bowl pictures per colour
  std::vector<std::string> BlackDeco, WhiteDeco, redDeco;
  std::vector<dk::ObjectRef> AllPanels;  // decoration panels, one shown at a time
  dk::ObjectRef BtnPanel;                // the decoration tabs
  dk::ObjectRef Eat;                     // the eating stage

  bool A = false, B = false, C = false;  // black, white and red picked

  void Update() override;

  // Icing passes, called by name by the completion check.
  void Done1();
  dk::Routine Done2();
  void Done3();
  dk::Routine Done4();
  void Done5();
  void Done6();

  // Decoration buttons and tabs; `Select` indexes the matching list.
  void Blackmethod(int Select);
  void whitemethod(int Select);
  void Redmethod(int Select);
  void EnablePanels(int Select);
  // "btn_NEXT": opens the eating stage.
  void EatingMethod();

  // End screen.
  void EatAgain();
  dk::Routine home();
  dk::Routine replay();
  dk::Routine rate();

 private:
  void Ice(const CookiePass& p);
  void Decorate(bool& flag, const char* object, const std::vector<std::string>& sprites, int Select,
                const char* list);
};

}  // namespace dk::game
