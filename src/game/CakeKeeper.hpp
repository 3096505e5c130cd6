// CakeKeeper: carries the child's dessert from one scene of a line to the next.
// While its scene runs it writes what the cake shows into GameManager's
// KeptCake; when the next scene of the same line starts, that scene's keeper
// dresses its stand-in pieces from the record, so the cake the child left is
// the cake the next step begins with. One script for every line: the scene
// content names the pieces (the table of each line).
#pragma once

#include <string>
#include <vector>

#include "game/KeptCake.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CakeKeeper : public dk::Behaviour {
 public:
  std::string line;  // the dessert line; a record of another line is left alone
  // The frame pieces are measured in: its centre is the base's centre.
  dk::ObjectRef Anchor;
  dk::ObjectRef Base;                 // the cake's base (its shape)
  std::vector<dk::ObjectRef> Layers;  // sponge layers; those not on the cake yet are skipped
  std::vector<dk::ObjectRef> Creams;  // cream parts; those not revealed yet are skipped
  // Stand-ins under Anchor, bottom to top: dressed from the record at start,
  // shown as they are (with SlotKinds) when nothing of this line is kept.
  std::vector<dk::ObjectRef> Slots;
  std::vector<int> SlotKinds;  // KeptPiece::Kind of each slot's content look
  bool record = true;          // false: this scene only shows the kept cake

  void Start() override;
  void Update() override;

  // Shows `cake` on the slots (the pieces past the last slot are dropped with
  // one warning). Exposed for tests.
  void Dress(const KeptCake& cake);
  // What the cake shows now, bottom to top.
  KeptCake Read() const;
  // What slot i stands for now (after dressing, the kept piece's kind).
  KeptPiece::Kind SlotKind(size_t i) const {
    return i < slotKinds_.size() ? slotKinds_[i] : KeptPiece::Kind::Cream;
  }

 private:
  // Fills `p` with the piece as the child sees it now; false if it does not
  // show on the cake.
  bool Piece(dk::ObjectRef piece, KeptPiece::Kind kind, KeptPiece& p) const;
  void ReadInto(KeptCake& cake) const;
  struct Drawn {
    int order = 0;
    KeptPiece piece;
  };
  mutable std::vector<Drawn> drawn_;
  mutable std::vector<size_t> order_;
  std::vector<KeptPiece::Kind> slotKinds_;
};

}  // namespace dk::game
