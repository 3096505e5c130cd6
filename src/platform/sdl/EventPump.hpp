// EventPump: SDL events into the engine's input. Mouse button 1 and the first
// finger drive the one pointer (touch-made mouse events are dropped, so a
// touch counts once); Escape and the Android back key are the back key.
// Positions become pixels of the letterboxed game area, origin bottom-left.
#pragma once

#include <SDL.h>

#include "platform/math/Vec.hpp"
#include "platform/sdl/GlWindow.hpp"

namespace dk {
class Host;
}

namespace dk::sdl {

struct DesktopActions {
  bool quit = false;
  bool toggleDebug = false;  // F3
  bool screenshot = false;   // F12
  bool redraw = false;       // exposed, shown or resized: show the whole frame again
};

class EventPump {
 public:
  // The drawable size and its pixels per window coordinate; sets the game
  // area the engine sees as its screen.
  void SetDrawable(int drawableW, int drawableH, float pixelRatio);
  const Letterbox& area() const { return box_; }
  // Applies one event to `host`'s input and notes what the desktop must do.
  void Handle(const SDL_Event& e, Host& host, DesktopActions& out);
  // A window position (SDL coordinates) in game-area pixels.
  Vec2 ToGame(float windowX, float windowY) const;

 private:
  void Press(Host& host, Vec2 p);
  void Release(Host& host, Vec2 p);
  void Move(Host& host, Vec2 p);
  Letterbox box_ = FitPortrait(600, 900);
  float ratio_ = 1;
  int drawW_ = 600, drawH_ = 900;
  bool pointerInGame_ = false;  // the press went to the game, not an overlay
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace dk::sdl
