/*
 * Draws the banner, the service panels and the debug readings over the game, and answers presses
 * on the panels. ShowingPanel picks the one panel that counts, and both drawing and press handling
 * go through it, PanelClosable and CloseBox, so the box seen is the box that reacts. Painter turns
 * rectangles, sprites and words into batcher quads. DrawOverlays reads the batcher's target for
 * its sizes, so the batcher must already be set up for the game area; what it draws later covers
 * what came before.
 */
#include "platform/gl/Overlays.hpp"

#include <cmath>
#include <cstdio>

#include "platform/host/Host.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/text/Language.hpp"

namespace dk::gl {

namespace {

// The pictures' layout (tools/sprites/ads.py): where each leaves a plate for
// its words, in design pixels from the top left.
constexpr float kInterW = 504, kInterH = 540;
// The Y values count downwards from the picture's top, so they are flipped where they are used;
// the widths are limits for the words.
constexpr float kInterHeadlineY = 385, kInterLineY = 472, kInterTextW = 400, kInterLineW = 350;
constexpr float kBannerW = 600, kBannerPlateX = 314, kBannerTextW = 300;
// The rate popup's card (ui/popup_panel): its ribbon and its body.
constexpr float kCardW = 460, kCardH = 360, kCardTitleY = 40, kCardLineY = 190;

const Color kInk{0.23f, 0.16f, 0.23f, 1};
const Color kCream{1.0f, 0.97f, 0.9f, 1};
const Color kWhite{1, 1, 1, 1};

// Holds references only, so the batcher, sprites and text cache must outlive it. Positions are
// bottom-left based with y upwards.
class Painter {
 public:
  Painter(Batcher& b, SpriteLibrary& s, TextCache& t) : b_(b), sprites_(s), text_(t) {}

  void Rect(float x, float y, float w, float h, Color c, Projection p = Projection::Pixels) {
    Region(sprites_.White().region, x, y, w, h, c, p);
  }
  // A sprite stretched over the rectangle (bottom-left origin).
  void Picture(const std::string& name, float x, float y, float w, float h) {
    if (name.empty()) return;  // blank copy (content without ads.json)
    Region(sprites_.Get(name).region, x, y, w, h, kWhite, Projection::Pixels);
  }
  // The four bars lie inside the rectangle and overlap at the corners, so a translucent colour
  // would be denser there.
  void Frame(float x, float y, float w, float h, float t, Color c, Projection p) {
    Rect(x, y, w, t, c, p);
    Rect(x, y + h - t, w, t, c, p);
    Rect(x, y, t, h, c, p);
    Rect(x + w - t, y, t, h, c, p);
  }
  // Text centred on (x, y) or starting there (left), shrunk to `maxWidth`.
  void Label(const std::string& s, float px, float x, float y, Color c, TextAlign align,
             float maxWidth = 0) {
    if (s.empty()) return;
    // The text is fetched at a whole pixel size; when there is no region for it, nothing is drawn.
    const AtlasRegion* r = text_.Get(s, int(std::lround(px)), align);
    if (!r) return;
    float w = float(r->w), h = float(r->h);
    // Height shrinks with width to keep the letters' shape: 200 by 20 with a limit of 100 becomes
    // 100 by 10. A limit of 0 means none.
    if (maxWidth > 0 && w > maxWidth) {
      h *= maxWidth / w;
      w = maxWidth;
    }
    // Every alignment other than Left is centred on x; y is the middle of the text in both cases.
    float x0 = align == TextAlign::Left ? x : x - w / 2;
    Region(*r, x0, y - h / 2, w, h, c, Projection::Pixels);
  }

 private:
  void Region(const AtlasRegion& r, float x, float y, float w, float h, Color c, Projection p) {
    DrawState st;
    st.texture = r.texture;
    st.projection = p;
    uint32_t rgba = PackColor(c);
    // The bottom corners take v1 and the top ones v0, because the region's rows run down while y
    // runs up.
    Vertex v[4] = {{x, y, r.u0, r.v1, rgba},
                   {x + w, y, r.u1, r.v1, rgba},
                   {x + w, y + h, r.u1, r.v0, rgba},
                   {x, y + h, r.u0, r.v0, rgba}};
    b_.Quad(st, v);
  }

  Batcher& b_;
  SpriteLibrary& sprites_;
  TextCache& text_;
};

// The text limit of 1.4 units inside a tag 1.6 wide leaves at least 0.1 on each side.
void DrawAdTag(Painter& p, float x, float y, float unit) {
  p.Rect(x, y, unit * 1.6f, unit, kInk);
  // Shrunk to the tag where the word is long ("Pubblicità").
  p.Label(Tr("ad.tag"), unit * 0.6f, x + unit * 0.8f, y + unit * 0.5f, kCream, TextAlign::Center,
          unit * 1.4f);
}

// The flag also chooses the layout in DrawPanel: a picture filling the panel, or the popup card.
struct PanelText {
  bool ad;  // carries the "Ad" label
  std::string picture, headline, line;
};

// Words are looked up on every call, so nothing here has to be refreshed when they change. An
// interstitial takes its picture and headline from the ad but its line from the shared copy.
PanelText TextOf(Host& host, PanelKind k) {
  switch (k) {
    case PanelKind::Interstitial: {
      const HouseAd& a = host.ads().InterstitialAd();
      return {true, a.interstitial, Tr(a.headline), Tr(host.ads().copy().interstitialLine)};
    }
    case PanelKind::CrossPromotion: {
      const PanelCopy& c = host.ads().copy().crossPromotion;
      return {true, c.picture, Tr(c.headline), Tr(c.line)};
    }
    case PanelKind::RatePopup: {
      const PanelCopy& c = host.ads().copy().ratePopup;
      return {false, c.picture, Tr(c.headline), Tr(c.line)};
    }
    case PanelKind::None:
      break;
  }
  // For None the strings are empty, and Painter skips empty names and labels.
  return {};
}

// The panel's rectangle, in game-area pixels (bottom-left origin).
PixelRect PanelRect(int w, int h) {
  // The right edge falls at 0.92 of the width and the top at 0.8 of the height. CloseBox repeats
  // those two numbers, so change them together.
  return {float(w) * 0.08f, float(h) * 0.2f, float(w) * 0.84f, float(h) * 0.6f};
}

void DrawPanel(Painter& p, const PanelText& look, bool closable, int w, int h) {
  float fw = float(w), fh = float(h), unit = fh / 18;
  // Dims the whole game area, the banner included, before the panel goes on top.
  p.Rect(0, 0, fw, fh, {0.1f, 0.05f, 0.1f, 0.6f});
  PixelRect r = PanelRect(w, h);
  if (look.ad) {
    // A house ad's picture fills the panel; its words go on the picture's plates.
    float k = r.h / kInterH;
    // Turns a design Y into a pixel Y. In an area 900 high the panel starts at 180 and is 540
    // high, so k is 1 and the headline at 385 lands at 180 + 540 - 385 = 335.
    auto atY = [&](float designY) { return r.y + r.h - designY * k; };
    p.Picture(look.picture, r.x, r.y, r.w, r.h);
    DrawAdTag(p, r.x + unit * 0.5f, r.y + r.h - unit * 1.5f, unit);
    p.Label(look.headline, unit * 0.85f, r.x + r.w / 2, atY(kInterHeadlineY), kInk,
            TextAlign::Center, kInterTextW * r.w / kInterW);
    p.Label(look.line, unit * 0.5f, r.x + r.w / 2, atY(kInterLineY), kInk, TextAlign::Center,
            kInterLineW * r.w / kInterW);
  } else {
    // The house popup card, its top at the panel's top.
    float cw = r.w, ch = r.w * kCardH / kCardW, k = cw / kCardW, top = r.y + r.h;
    p.Picture(look.picture, r.x, top - ch, cw, ch);
    p.Label(look.headline, unit * 0.6f, r.x + cw / 2, top - kCardTitleY * k, kWhite,
            TextAlign::Center, cw * 0.55f);
    p.Label(look.line, unit * 0.55f, r.x + cw / 2, top - kCardLineY * k, kInk, TextAlign::Center,
            cw * 0.8f);
  }
  // PanelTakesPress asks the same question, so a box that is not drawn cannot be pressed.
  if (!closable) return;
  PixelRect c = CloseBox(w, h);
  p.Picture("ui/btn_close", c.x, c.y, c.w, c.h);
}

void DrawBanner(Painter& p, const HouseAd& ad, BannerPosition at, int w, int h) {
  // The banner spans the full width and 7% of the height; the tag and the letters are sized from
  // that height.
  float fw = float(w), bh = float(h) * 0.07f, unit = bh * 0.5f;
  float y = at == BannerPosition::Top ? float(h) - bh : 0;
  p.Picture(ad.banner, 0, y, fw, bh);
  DrawAdTag(p, unit * 0.4f, y + (bh - unit) / 2, unit);
  // Scales design widths only; vertical places come from the banner's own height.
  float k = fw / kBannerW;
  p.Label(Tr(ad.headline), unit * 0.8f, kBannerPlateX * k, y + bh / 2, kInk, TextAlign::Center,
          kBannerTextW * k);
}

void DrawDebug(Host& host, Painter& p, Batcher& b, const DebugInfo& d) {
  const RenderTarget& t = b.target();
  Vec2 c = b.viewCenter(), v = b.viewSize();
  // Keeps outlines two pixels thick at any zoom: a view 10 units high on 1000 pixels gives 0.01,
  // so the bars are 0.02 units.
  float px = v.y / float(t.h);  // world units per pixel
  auto toPixels = [&](Vec3 w) {
    // The view's centre maps to the target's middle. Names need this because Label draws in
    // pixels, while the frames are drawn in world units.
    return Vec2{(w.x - c.x) / v.x * float(t.w) + float(t.w) / 2,
                (w.y - c.y) / v.y * float(t.h) + float(t.h) / 2};
  };
  World& world = host.world();
  auto outline = [&](const Bounds& bd, Color col, const std::string& name) {
    Vec3 s = bd.size();
    p.Frame(bd.min.x, bd.min.y, s.x, s.y, 2 * px, col, Projection::World);
    Vec2 at = toPixels({bd.min.x, bd.max.y, 0});
    p.Label(name, 12, at.x + 3, at.y - 8, col, TextAlign::Left);
  };
  for (Component* co : world.ComponentsOf(TypeOf<BoxCollider2D>()))
    if (co && co->IsActiveAndEnabled())
      outline(static_cast<Collider2D*>(co)->bounds(), {0.1f, 0.7f, 0.2f, 1},
              co->gameObject().Name());
  for (Component* co : world.ComponentsOf(TypeOf<BoxCollider3D>()))
    if (co && co->IsActiveAndEnabled())
      outline(static_cast<Collider3D*>(co)->bounds(), {0.2f, 0.4f, 0.9f, 1},
              co->gameObject().Name());
  char line[96];
  // A long scene name is cut to fit the buffer, and the text still ends properly.
  std::snprintf(line, sizeof line, "%.1f ms  %d draw calls  %s", double(d.frameMs), d.drawCalls,
                host.activeScene().c_str());
  p.Rect(0, float(t.h) - 22, float(t.w), 22, {0, 0, 0, 0.55f});
  p.Label(line, 14, 6, float(t.h) - 11, {1, 1, 1, 1}, TextAlign::Left);
}

}  // namespace

// The order of the tests is the priority when several services show at once: only the first is
// drawn and takes presses.
PanelKind ShowingPanel(Host& host) {
  if (host.ads().InterstitialShowing()) return PanelKind::Interstitial;
  if (host.crossPromotion().Showing()) return PanelKind::CrossPromotion;
  if (host.ratePopup().Showing()) return PanelKind::RatePopup;
  return PanelKind::None;
}

// Only the interstitial can hold its box back; the other panels can be closed as soon as they
// show.
bool PanelClosable(Host& host, PanelKind k) {
  return k == PanelKind::Interstitial ? host.ads().CanCloseInterstitial() : k != PanelKind::None;
}

// The box sits over the panel's top right corner. With h = 1400 the side is 100 and the box 120,
// starting 90 inside the corner and reaching 30 past it on both axes.
PixelRect CloseBox(int w, int h) {
  float side = float(h) / 14;
  return {float(w) * 0.92f - side * 0.9f, float(h) * 0.8f - side * 0.9f, side * 1.2f, side * 1.2f};
}

bool PanelTakesPress(Host& host, Vec2 pos, int w, int h) {
  PanelKind k = ShowingPanel(host);
  if (k == PanelKind::None) return false;
  // A press where the box will appear is still swallowed before the panel can be closed, but
  // closes nothing.
  if (PanelClosable(host, k) && CloseBox(w, h).Contains(pos)) {
    switch (k) {
      case PanelKind::Interstitial:
        host.ads().CloseInterstitial();
        break;
      case PanelKind::CrossPromotion:
        host.crossPromotion().Close();
        break;
      case PanelKind::RatePopup:
        host.ratePopup().Close();
        break;
      case PanelKind::None:
        break;
    }
  }
  return true;
}

void DrawOverlays(Host& host, Batcher& b, SpriteLibrary& sprites, TextCache& text,
                  const DebugInfo& debug) {
  Painter p(b, sprites, text);
  const RenderTarget& t = b.target();
  if (host.ads().BannerShown())
    DrawBanner(p, host.ads().BannerAd(), host.ads().BannerAt(), t.w, t.h);
  PanelKind k = ShowingPanel(host);
  if (k != PanelKind::None) DrawPanel(p, TextOf(host, k), PanelClosable(host, k), t.w, t.h);
  if (host.ads().debug()) {
    // The ad service's on-screen debug writer: its latest lines, bottom up.
    const auto& lines = host.ads().debugLines();
    // The loop counts down from the newest line and stops after eight or at the first. Testing i
    // before lowering it keeps the unsigned index from wrapping when the list is empty.
    float y = float(t.h) * 0.1f;
    for (size_t i = lines.size(), shown = 0; i-- > 0 && shown < 8; ++shown, y += 16)
      p.Label(lines[i], 13, 6, y, kInk, TextAlign::Left);
  }
  if (debug.on) DrawDebug(host, p, b, debug);
}

}  // namespace dk::gl
