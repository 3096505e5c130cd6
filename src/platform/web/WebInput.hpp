// WebInput: the page's pointer, touch and key events into the engine's
// input, as the desktop's event pump does: the mouse's main button and the
// first finger down drive the one pointer (a touch is not seen twice as a
// mouse), Escape and the browser's back button are the back key. Positions
// become pixels of the letterboxed game area, origin bottom-left.
#pragma once

#include <functional>

#include "platform/gl/Letterbox.hpp"
#include "platform/math/Vec.hpp"

namespace dk {
class Host;
}

namespace dk::web {

class WebInput {
 public:
  // Listens on the canvas `selector` (and the window, for keys).
  explicit WebInput(const char* selector);
  // The host the events go to (nullptr: dropped).
  void SetHost(Host* host) { host_ = host; }
  // The canvas's pixel size and its pixels per CSS pixel; sets the game area.
  void SetCanvas(int w, int h, float pixelRatio);
  const gl::Letterbox& area() const { return box_; }
  // Called on the first touch, click or key (the sound may start then).
  std::function<void()> onGesture;
  // The browser's back button (the page turns it into this).
  void BackButton();
  // A CSS position in the canvas into game-area pixels.
  Vec2 ToGame(double cssX, double cssY) const;

  // The event handlers (public for the C callbacks).
  void Press(Vec2 p);
  void Release(Vec2 p);
  void Move(Vec2 p);
  void Back(bool down);
  void Gesture();
  bool fingerDown = false;
  long finger = 0;
  bool touchSeen = false;  // after a touch, emulated mouse events are ignored

 private:
  Host* host_ = nullptr;
  gl::Letterbox box_ = gl::FitPortrait(600, 900);
  float ratio_ = 1;
  bool pointerInGame_ = false;
  bool gestured_ = false;
  int backFrames_ = 0;
};

}  // namespace dk::web
