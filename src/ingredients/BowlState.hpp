// BowlState: the record the bowl scripts (BFCol, UnicornCol, BFCol1) share —
// the layers inside the bowl, the containers brought onto the table one by
// one, the six pour sounds and the two egg flags. The drag behaviours and the
// animation-end handlers read and write it directly.
#pragma once

#include <vector>

#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BowlState : public dk::Behaviour {
 public:
  std::vector<dk::ObjectRef> BowlInItems;
  std::vector<dk::ObjectRef> Items;
  dk::ObjectRef Sounds;
  bool A = false;
  bool B = false;

  // Plays the audio of a random child 0..5 of `Sounds`.
  void PlayRandomSound() const;
};

// Registers the record's fields on a bowl class, in the record's order.
template <class T>
void RegisterBowlFields(dk::ClassBuilder<T>& c) {
  c.Field("BowlInItems", &BowlState::BowlInItems)
      .Field("Items", &BowlState::Items)
      .Field("Sounds", &BowlState::Sounds)
      .Field("A", &BowlState::A)
      .Field("B", &BowlState::B);
}

}  // namespace dk::game
