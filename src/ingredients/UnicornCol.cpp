/*
 * Starts a pour when something enters the bowl: the 2D and 3D trigger callbacks both hand the
 * entering object and the same included row table to PourFor, and run what it returns as a
 * routine.
 */
#include "ingredients/UnicornCol.hpp"

#include <array>

#include "feedback/brindle.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::game {

namespace {
using K = PourKind;
using N = NextKind;

#include "ingredients/UnicornColRows.inl"
}  // namespace

std::span<const PourRow> UnicornCol::Rows() {
  return kRows;
}

void UnicornCol::OnTriggerEnter2D(dk::Collider2D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "UnicornCol"));
}
void UnicornCol::OnTriggerEnter(dk::Collider3D& other) {
  StartRoutine(PourFor(*this, other.gameObject(), kRows, "UnicornCol"));
}

DK_REGISTER_CLASS(UnicornCol) {
  RegisterBowlFields(c);
  c.Looks(brindle_namespace::brindle::LookupNames()).LooksIfPresent({"hand-in"});
}

}  // namespace dk::game
