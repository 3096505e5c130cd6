// What the desktop draws over the game: the services' house ads (the
// pictures of tools/sprites/ads.py with their words written on, an "Ad"
// label and a close box), the rate popup's card, the banner, and the F3
// debug overlay.
#pragma once

#include "platform/gl/Batcher.hpp"
#include "platform/gl/SpriteLibrary.hpp"
#include "platform/gl/TextCache.hpp"
#include "platform/math/Vec.hpp"

namespace dk {
class Host;
}

namespace dk::gl {

enum class PanelKind { None, Interstitial, CrossPromotion, RatePopup };

// The panel a service shows now (the interstitial first), or None.
PanelKind ShowingPanel(Host& host);

// Whether the panel's close box is there yet (an interstitial shows it after
// a moment, as the ad service decides).
bool PanelClosable(Host& host, PanelKind k);

// The close box of a panel, in game-area pixels (bottom-left origin).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};
PixelRect CloseBox(int areaW, int areaH);

// A press at `pos` (game-area pixels) while a panel shows: the close box
// closes it, and the panel takes every press so nothing behind it reacts.
// False when no panel shows.
bool PanelTakesPress(Host& host, Vec2 pos, int areaW, int areaH);

struct DebugInfo {
  bool on = false;
  float frameMs = 0;
  int drawCalls = 0;
};

// Draws the panels, the banner and (when on) the debug overlay.
void DrawOverlays(Host& host, Batcher& b, SpriteLibrary& sprites, TextCache& text,
                  const DebugInfo& debug);

}  // namespace dk::gl
