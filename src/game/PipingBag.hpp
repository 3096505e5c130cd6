// PipingBag: the bag of the pass scripts between passes. A holder is child 0
// of a LineDraw group and carries the bag's 2D box and DragDrop2D; its child 0
// is the bag picture. The cream passes and the plain cake's passes both send it
// off and back; its drag (cream's) is reached through the HeldDrag door. After a pass the bag flies
// off, and it comes back into the holder (often in the next colour) for the pass after.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk::game {

// Switches the holder's box and DragDrop2D on or off (either may be absent).
void SetBagEnabled(dk::ObjectRef holder, bool on);

// The bag can no longer be touched and flies off the right edge; `gone` runs
// once it is away.
void SendBagOff(dk::ObjectRef holder, std::function<void()> gone);

// The bag moves back into its holder, re-skinned with `look` and piping
// `cream` when they are given, and can be touched again.
void BringBagBack(dk::ObjectRef holder, const std::string* look, const dk::Color* cream = nullptr);

// Pauses the cream sound ("cream_s") as a pass closes.
void PauseCreamSound();

}  // namespace dk::game
