// The destination code that the loading screen reads on its next visit. It
// lives here, below every scene, so that any scene can set it without
// including the loading screen; the loading screen names it SceneNumber.
#pragma once

namespace dk::game {

struct NextDestination {
  // The destination code of the next loading-screen visit; 0 when a run of
  // the game starts.
  static inline int code = 0;
};

}  // namespace dk::game
