// StopAni: the handlers content animations call when they reach their end —
// an egg has cracked, the mixer has finished, the flour and dough steps, a
// cosmetics kit item was used. Each moves its scene to the next state. The
// kit handlers live in StopAni.cpp; the egg and mixing handlers beside the
// bowl scripts, the flour and dough handlers beside the moulding scripts
// (DK_EXTEND_CLASS(StopAni, ...)).
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BowlState;

class StopAni : public dk::Behaviour {
 public:
  dk::ObjectRef NextBtn;

  void StopEggUnicorn();
  void StopMixingunicorn();
  void StopMixingBF();
  void FloorEnable();
  void KillFloor();
  void StopDough();
  void StopDoughCookies();
  void StopKit();
  void StopsmallKit();
  void StopLips();
  void StopNail();

  // The bowl the egg and mixing handlers talk to: at build index 26 the
  // scene's BFCol, elsewhere its UnicornCol; whichever the scene has if it
  // lacks that one (nullptr when it has neither).
  static BowlState* EggBowl();

 private:
  void EggSound(const char* egg, BowlState& bowl);
  void StopMixing(BowlState* bowl);
  void UseKitItem();
};

}  // namespace dk::game
