// CookieLine: marks a scene as part of the cookie line. A child may arrive
// here from another line (or the selection screen cleared the flag), so the
// scene itself sets GameManager.cookiesmould, which steers the mixer's
// animation switch ("Mixing") and the dough handlers to the cookie objects.
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CookieLine : public dk::Behaviour {
 public:
  // Set as the scene is created, before any script of it starts.
  void Awake() override;
};

}  // namespace dk::game
