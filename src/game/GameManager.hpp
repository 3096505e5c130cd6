// GameManager: the one process-wide record through which the step scripts of
// different scenes pass small pieces of state. Created with every field zero
// on first use; scene loads never touch it and nothing of it is saved.
#pragma once

#include "game/KeptCake.hpp"
#include "platform/math/Vec.hpp"

namespace dk::game {

class GameManager {
 public:
  // The single record; the first call creates it.
  static GameManager& Instance();

  dk::Vec3 old_pos;
  int Count = 0;
  int MoldInt = 0;
  int Colors = 0;
  bool cookiesmould = false;
  bool checkdrag1 = false;
  int Colornumber = 0;
  int ShapesInt = 0;
  int Topping = 0;
  bool Eat = false;
  int particle = 0;
  int Raycast = 0;
  int CountRay = 0;
  int Colo = 0;
  bool correct = false;
  int top = 0;
  bool OneTime = false;
  int AdsManager = 0;
  // The dessert of the line being played, as its last scene left it.
  KeptCake cake;

 private:
  GameManager() = default;
  static GameManager* instance;
  friend struct GameManagerRunReset;
};

}  // namespace dk::game
