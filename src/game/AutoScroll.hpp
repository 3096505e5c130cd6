// AutoScroll: the scroll that shows a panel of choices when it opens (the
// selection screen's list, the topping panels): a short pause, then the
// view's position slides from one end to the other.
#pragma once

#include "platform/object/ObjectRef.hpp"
#include "platform/routine/Routine.hpp"

namespace dk::game {

// Waits 0.5 s, then moves the normalised position of `view`'s scroll view
// linearly from `from` to `to` over `duration` seconds, ending exactly at
// `to`. A view that goes away (or has no scroll view) is left alone.
dk::Routine AutoScroll(dk::ObjectRef view, float from, float to, float duration);

}  // namespace dk::game
