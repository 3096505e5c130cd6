// The pour vocabulary of the bowl scripts: one row per ingredient name (where
// it tilts, which mask uncovers its stream, which layer fades in, which
// container comes next) and the routines that play a row — the common
// three-stage pour and the butter, egg, vanilla, salt and pot sequences.
// BFCol and UnicornCol are each a table of rows over this.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ingredients/BowlState.hpp"
#include "platform/math/Vec.hpp"

namespace dk::game {

enum class PourKind { Pour, Butter, Egg, Vanilla, Salt, FirstPot, SecondPot, OnePot };
enum class NextKind { None, Jump, Scale };

struct PourRow {
  const char* name;
  PourKind kind = PourKind::Pour;
  bool destroyAnimator = false;
  dk::Vec2 P{};  // the pour position (eggs: their local crack position)
  float R = 0;
  float W = 0.5f;
  const char* mask = nullptr;  // nullptr: no mask
  bool maskOnY = false;
  float maskTo = 0;
  const char* layerName = nullptr;  // a named layer, or else BowlInItems `layer`
  int layer = -1;
  int effectsChild = 1;
  bool hideChild3 = false;   // the sugar scoop leaves its jar
  bool sugarSpoon = false;   // "Sugar1": the spoon empties and its jar leaves
  bool disableBowl = false;  // "Oil1": the scene's "bowl" accepts nothing more
  int next = -1;             // the Items entry brought in
  NextKind nextKind = NextKind::None;
  dk::Vec2 nextTo{};
  bool nextChildJump = false;  // child 1 of the next item hops into place after 0.5 s
};

// The object names a row looks up in its scene (masks, layers, sounds, pots).
std::vector<std::string> NamesLookedUp(const PourRow& row);
// The highest entries of BowlInItems and Items a row touches (-1: none).
struct RowIndexUse {
  int bowlInItems = -1, items = -1;
};
RowIndexUse IndexUse(const PourRow& row);

// The receiving object wobbles: it took something in.
void BowlBump(dk::ObjectRef self);

// Takes `body` out of the hand (a praise spark; no more dragging, pressing or
// animating) and tips it over the bowl: a hop to `at`, turned `tilt` degrees.
void TakeAndTilt(dk::ObjectRef body, dk::Vec2 at, float tilt, bool destroyAnimator);

// The routine one body starts on entering `bowl`: the first row that names
// it plays, then the routine ends. `className` is for warnings.
dk::Routine PourFor(BowlState& bowl, dk::ObjectRef body, std::span<const PourRow> rows,
                    const char* className);

}  // namespace dk::game
