// BFCreaming: the berry cake's creaming: a pass, the emptied bowl comes back to be poured
// again (as "bowl1", see BFCol1), a second pass. Next or Next1 leave.
#pragma once

#include "cream/CreamingFamily.hpp"
#include "game/Doors.hpp"

namespace dk::game {

class BFCreaming : public CreamingFamily, public CakeLayers {
 public:
  std::string Bowl, Bowl1;  // the emptied looks of "bowl" and "bowl1"
  void Start() override;
  void Next1();
  // The bowl has come back: it becomes "bowl1", draggable, and the cake takes it.
  void First();
  std::span<const CreamPass> Passes() const override;

  // The child may pour the cake's own bowls (the filling "bowl2", the
  // frosting "bowl3") before, between or after the topping bowl and its
  // passes; Next comes once the last pass is piped and both are in.
  static constexpr int kCakeLayers = CakeLayers::kCount;
  void LayerPoured(Layer layer) override;
  const std::string& EmptiedBowlLook(int bowl) const override { return bowl ? Bowl1 : Bowl; }
  // The top layer has landed (the first pass is done).
  bool TopOn() const override { return topOn_; }
  void TopLanded();
  void LastPassPiped();

 private:
  bool poured_[kCakeLayers] = {};
  bool topOn_ = false;
  bool piped_ = false;
  bool AllPoured() const;
};

}  // namespace dk::game
