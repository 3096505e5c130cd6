// CookiesMoulding: the cookie dough scene. It marks the run as the cookie
// line as CookieLine does (the dough handlers of StopAni read that), holds
// the dough portions those handlers swap, and runs the one press of the
// cookie cutter.
#pragma once

#include <vector>

#include "cream/CookieLine.hpp"

namespace dk::game {

class CookiesMoulding : public CookieLine {
 public:
  // Dough portions; entry 1 is the uncut dough sheet.
  std::vector<dk::ObjectRef> PortionI;
  // 0: the cutter (with a button), 1: the cut cookie (sprite hidden at first).
  std::vector<dk::ObjectRef> Items;

  // The cutter's button: stamps the cookie, takes the cutter away, then
  // slides the next button in.
  dk::Routine MouldBtn();
  // The next button: on to the following scene in build order.
  dk::Routine Next();
};

}  // namespace dk::game
