/*
 * Turns the browser's mouse, touch and key events into the host's one pointer and back key. The
 * constructor registers three C callbacks with this object as their data pointer, so it must stay
 * at its address while they can fire. They convert positions with ToGame, which relies on the
 * ratio and box last given to SetCanvas, then call Press, Move, Release or Back. Without a host
 * those calls change nothing.
 */
#include "platform/web/WebInput.hpp"

#include <emscripten/html5.h>

#include <string_view>

#include "platform/gl/Overlays.hpp"
#include "platform/host/Host.hpp"

namespace dk::web {

namespace {

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto* in = static_cast<WebInput*>(data);
  // A mouse move reports button 0, so this test drops only the other buttons' presses and
  // releases.
  if (in->touchSeen || e->button != 0) return EM_FALSE;
  Vec2 p = in->ToGame(e->targetX, e->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    in->Gesture();
    in->Press(p);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    in->Release(p);
  } else {
    in->Move(p);
  }
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto* in = static_cast<WebInput*>(data);
  in->touchSeen = true;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that are merely resting, and those must not move or release the
    // pointer.
    if (!t.isChanged) continue;
    Vec2 p = in->ToGame(t.targetX, t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (in->fingerDown) continue;  // one finger is the pointer; others are ignored
      in->Gesture();
      in->fingerDown = true;
      in->finger = t.identifier;
      in->Press(p);
    } else if (in->fingerDown && t.identifier == in->finger) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        in->Move(p);
      } else {
        // Reached for a cancelled touch as well as a lifted one, so an interrupted finger does not
        // leave the pointer held.
        in->fingerDown = false;
        in->Release(p);
      }
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto* in = static_cast<WebInput*>(data);
  in->Gesture();
  // Other keys return false and keep their effect in the browser, though they still count as a
  // gesture.
  if (std::string_view(e->key) != "Escape" || e->repeat) return EM_FALSE;
  in->Back(type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;
}

}  // namespace

WebInput::WebInput(const char* selector) {
  emscripten_set_mousedown_callback(selector, this, EM_TRUE, OnMouse);
  // Up and move on the window, so a drag that leaves the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(selector, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

void WebInput::SetCanvas(int w, int h, float ratio) {
  ratio_ = ratio > 0 ? ratio : 1;
  box_ = gl::FitPortrait(w, h);
  if (host_) host_->input().screenSize = {float(box_.w), float(box_.h)};
  // The back button's press is held for a frame, then let go.
  if (backFrames_ > 0 && --backFrames_ == 0) Back(false);
}

// Scales to canvas pixels, moves to the box's corner and flips y. With ratio 2 and a 900 high box
// at (300, 0), CSS (200, 100) gives (100, 700). Points outside the box are not clamped.
Vec2 WebInput::ToGame(double cssX, double cssY) const {
  float px = float(cssX) * ratio_ - float(box_.x), py = float(cssY) * ratio_ - float(box_.y);
  return {px, float(box_.h) - py};
}

void WebInput::Press(Vec2 p) {
  if (!host_ || gl::PanelTakesPress(*host_, p, box_.w, box_.h)) return;
  pointerInGame_ = true;
  host_->input().SetPointer(true, p);
}

// Ends only a press that Press let through; one taken by a panel never set pointerInGame_, so its
// release is dropped here.
void WebInput::Release(Vec2 p) {
  if (!host_ || !pointerInGame_) return;
  pointerInGame_ = false;
  host_->input().SetPointer(false, p);
}

void WebInput::Move(Vec2 p) {
  if (host_) host_->input().MovePointer(p);
}

void WebInput::Back(bool down) {
  if (host_) host_->input().SetBackKey(down);
}

void WebInput::BackButton() {
  Back(true);
  // Each SetCanvas call counts down one: the first leaves 1, the second reaches 0 and sends
  // Back(false).
  backFrames_ = 2;
}

void WebInput::Gesture() {
  if (gestured_) return;
  gestured_ = true;
  if (onGesture) onGesture();
}

}  // namespace dk::web
