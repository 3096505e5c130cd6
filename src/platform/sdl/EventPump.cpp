/*
 * Turns window, mouse, finger and key events into calls on the host's input and requests for the
 * desktop loop. SetDrawable must run before Handle, since the positions depend on its size, ratio
 * and box. Mouse and finger share Press, Move and Release, and therefore one pointer state. Handle
 * only raises flags in the actions, so requests from several events add up.
 */
#include "platform/sdl/EventPump.hpp"

#include "platform/gl/Overlays.hpp"
#include "platform/host/Host.hpp"

namespace dk::sdl {

void EventPump::SetDrawable(int w, int h, float ratio) {
  drawW_ = w;
  drawH_ = h;
  ratio_ = ratio > 0 ? ratio : 1;
  box_ = FitPortrait(w, h);
}

// Scales to pixels, takes off the box's corner and flips y. With ratio 2 and a box at x 100, y 0
// of height 1800, window point (150, 200) gives (200, 1400).
Vec2 EventPump::ToGame(float wx, float wy) const {
  float px = wx * ratio_ - float(box_.x), py = wy * ratio_ - float(box_.y);
  return {px, float(box_.h) - py};
}

void EventPump::Press(Host& host, Vec2 p) {
  if (gl::PanelTakesPress(host, p, box_.w, box_.h)) return;
  pointerInGame_ = true;
  host.input().SetPointer(true, p);
}

void EventPump::Release(Host& host, Vec2 p) {
  // A press taken by a panel never reached the game, so its release must not either.
  if (!pointerInGame_) return;
  pointerInGame_ = false;
  host.input().SetPointer(false, p);
}

void EventPump::Move(Host& host, Vec2 p) {
  host.input().MovePointer(p);
}

void EventPump::Handle(const SDL_Event& e, Host& host, DesktopActions& out) {
  host.input().screenSize = {float(box_.w), float(box_.h)};
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
      // The window system may have lost what the window showed.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        out.redraw = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Press(host, ToGame(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Release(host, ToGame(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Move(host, ToGame(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
      // Later fingers are ignored until the first one lifts.
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        // Finger positions are 0..1 across the window.
        Press(host,
              ToGame(e.tfinger.x * float(drawW_) / ratio_, e.tfinger.y * float(drawH_) / ratio_));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        Move(host,
             ToGame(e.tfinger.x * float(drawW_) / ratio_, e.tfinger.y * float(drawH_) / ratio_));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        Release(host,
                ToGame(e.tfinger.x * float(drawW_) / ratio_, e.tfinger.y * float(drawH_) / ratio_));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        // The back key passes on both press and release, without key repeats; F3 and F12 act on
        // the press alone.
        if (!e.key.repeat) host.input().SetBackKey(down);
      } else if (down && !e.key.repeat && k == SDLK_F3) {
        out.toggleDebug = true;
      } else if (down && !e.key.repeat && k == SDLK_F12) {
        out.screenshot = true;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace dk::sdl
